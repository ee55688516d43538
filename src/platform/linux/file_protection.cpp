#include "platform/file_protection.h"

#include <QFile>

namespace vesk {

bool restrictToOwner(const QString& path) {
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace vesk
