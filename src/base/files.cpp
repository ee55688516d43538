#include "base/files.h"

#include <QFile>
#include <QSaveFile>

#include "base/error.h"
#include "base/text.h"

namespace vesk {
namespace {

[[noreturn]] void throwFileError(const char* action, const QFileDevice& file) {
  throw FileError(concat("Cannot ", action, " ", file.fileName(), ": ", file.errorString()));
}

}  // namespace

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throwFileError("open", file);
  QByteArray content = file.readAll();
  if (file.error() != QFile::NoError) throwFileError("read", file);
  return content;
}

void replaceFile(const QString& path, const QByteArray& content, FileAccess access) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throwFileError("create", file);
  if (access == FileAccess::ownerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    throwFileError("protect", file);
  }
  // commit() alone would not notice that its last flush found the disk full.
  if (file.write(content) != content.size() || !file.flush() || !file.commit()) throwFileError("write", file);
}

void removeFile(const QString& path) {
  QFile file(path);
  if (!file.remove() && file.exists()) throwFileError("delete", file);
}

}  // namespace vesk
