#include "core/directories/app_directories.h"

#include <QStandardPaths>

namespace vesk {

AppDirectories AppDirectories::at(const QString& supportPath, const QString& tempPath) {
  if (supportPath.isEmpty() || !QDir().mkpath(supportPath)) {
    throw FileError("Cannot create the application folder " + supportPath);
  }
  return {.baseDir = supportPath, .tempDir = tempPath, .workingDir = supportPath};
}

constinit const Provider<AppDirectories> appDirectoriesProvider{
    "appDirectoriesProvider", [](Container&) {
      return std::make_shared<AppDirectories>(AppDirectories::at(
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QDir::tempPath()));
    }};

}  // namespace vesk
