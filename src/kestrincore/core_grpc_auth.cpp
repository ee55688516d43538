#include "kestrincore/core_grpc_auth.h"

#include <sodium.h>

#include <QDir>
#include <QRegularExpression>

#include "base/files.h"
#include "base/result.h"

namespace vesk {

QString CoreGrpcAuth::loadOrCreateToken(const QString& baseDir) {
  static const QRegularExpression kAccepted("^[0-9a-fA-F]{32,128}$");
  const QString path = QDir(baseDir).filePath(".grpc_auth_token");
  const auto store = [&](const QByteArray& content) {
    QDir().mkpath(baseDir);
    return attempt([&] { replaceFile(path, content, FileAccess::ownerOnly); }).has_value();
  };

  const QByteArray content = attempt([&] { return readFile(path); }).value_or(QByteArray());
  if (QString token = QString::fromUtf8(content).trimmed(); token.contains(kAccepted)) {
    // Earlier versions left the file open to others.
    if (QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)) store(content);
    return token;
  }

  QString token = generateSecureTokenHex();
  if (QFile file(path);
      !store(token.toLatin1()) && file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)) {
    file.write(token.toLatin1());
  }
  return token;
}

QString CoreGrpcAuth::generateSecureTokenHex(int bytes) {
  QByteArray random(bytes, Qt::Uninitialized);
  randombytes_buf(random.data(), random.size());
  return QString::fromLatin1(random.toHex());
}

}  // namespace vesk
