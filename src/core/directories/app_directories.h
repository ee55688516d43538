// The folders that the client works in.
#pragma once

#include <QDir>

#include "base/container.h"

namespace vesk {

struct AppDirectories {
  // Creates the folders that are missing; throws a FileError when it cannot.
  static AppDirectories at(const QString& supportPath, const QString& tempPath);

  const QDir& getDatabaseDirectory() const { return baseDir; }

  QDir baseDir;
  QDir tempDir;
  QDir workingDir;
};

// The user's application support folder and the system's temporary folder.
extern const Provider<AppDirectories> appDirectoriesProvider;

}  // namespace vesk
