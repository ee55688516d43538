// The downloaded installer of one version, and the check that it must pass before it runs. These calls block.
#pragma once

#include <QDir>

#include "base/result.h"
#include "features/app_update/model/release_manifest.h"

namespace vesk {

inline constexpr qint64 kMinInstallerBytes = 10 * 1024 * 1024;

// Why an update stopped, as the log line has it.
struct UpdateProblem {
  QString reason;
  QString err;
};

class InstallerFile {
public:
  InstallerFile(const QDir& tempDir, const QString& version);

  QString path() const { return m_folder.filePath(m_name); }

  // Makes the folder, and removes the installers of other versions. Throws a FileError.
  void prepareFolder() const;

  // An earlier run verified it, and it still passes.
  bool isReady(const ReleaseArtifactManifest& manifest) const;

  // Marks it as verified when it passes, and deletes it when it does not.
  Result<void, UpdateProblem> accept(const ReleaseArtifactManifest& manifest) const;
  void removeMarker() const { QFile::remove(markerPath()); }

private:
  QString markerPath() const { return path() + ".ok"; }
  Result<void, UpdateProblem> verifyInstaller(const ReleaseArtifactManifest& manifest) const;

  QDir m_folder;
  QString m_name;
};

}  // namespace vesk
