// Installs a release in place: manifest, download, verification, hand-off. See docs/updates.md.
#pragma once

#include "base/single_flight.h"
#include "base/worker.h"
#include "features/app_update/data/installer_download.h"
#include "features/app_update/data/installer_hand_off.h"
#include "features/app_update/model/install_progress.h"

namespace vesk {

class WindowsUpdateService : public Owner {
public:
  explicit WindowsUpdateService(Container& container) : m_container(container) {}
  virtual ~WindowsUpdateService() = default;

  // Never throws; one log line reports the run. Runs share their files, so they take turns.
  virtual Task<WindowsUpdateOutcome> downloadAndInstall(QString version, QString url,
                                                        InstallProgress progress);

private:
  Task<WindowsUpdateOutcome> run(QString version, QString url, InstallProgress progress);
  Task<Result<void, UpdateProblem>> obtain(InstallerFile file, InstallerDownload& download, QString version,
                                           InstallerDownload::OnProgress onProgress);

  Container& m_container;
  TaskQueue m_runs{this};
  Worker m_files;
};

inline constexpr Provider<WindowsUpdateService> windowsUpdateServiceProvider{"windowsUpdateServiceProvider"};

}  // namespace vesk
