/*
 * Reads the token from a file in the base directory, or makes and stores a new one when the file
 * holds none of the accepted form.
 */
#include "kestrincore/core_grpc_auth.h"

#include <QDir>
#include <QRegularExpression>

#include "base/files.h"
#include "base/random_hex.h"
#include "base/result.h"
#include "platform/file_protection.h"

namespace vesk {
namespace {

// When the replacement throws, the file is written in place instead, and a failure of that is
// ignored.
void store(const QString& path, const QByteArray& token) {
  if (attempt([&] { replaceFile(path, token, FileAccess::ownerOnly); })) return;
  QFile file(path);
  if (file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)) file.write(token);
}

}  // namespace

QString CoreGrpcAuth::loadOrCreateToken(const QString& baseDir) {
  static const QRegularExpression kAccepted("^[0-9a-fA-F]{32,128}$");
  const QString path = QDir(baseDir).filePath(".grpc_auth_token");
  QString token = QString::fromUtf8(attempt([&] { return readFile(path); }).value_or(QByteArray())).trimmed();
  // A missing or unreadable file counts as empty and fails the pattern too. The new token has 32
  // bytes, so 64 digits.
  if (!token.contains(kAccepted)) {
    token = generateSecureTokenHex();
    QDir().mkpath(baseDir);
    store(path, token.toLatin1());
  }
  restrictToOwner(path);  // Also a file that an earlier version left open.
  return token;
}

QString CoreGrpcAuth::generateSecureTokenHex(int bytes) {
  return randomHex(bytes);
}

}  // namespace vesk
