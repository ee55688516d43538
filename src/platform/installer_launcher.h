// Starts a verified installer with the rights that it needs, and the script that outlives the client.
#pragma once

#include <QMap>

#include "base/container.h"
#include "base/task.h"

namespace vesk {

struct InstallerStart {
  enum class Outcome { started, refused, failed };  // Refused: the user declined the elevation prompt.

  Outcome outcome = Outcome::failed;
  qint64 pid = 0;  // 0 when unknown.
};

class InstallerLauncher {
public:
  virtual ~InstallerLauncher() = default;

  virtual bool canInstall() const = 0;
  virtual Task<InstallerStart> startInstaller(QString path, QString arguments) = 0;

  // Detached, with the variables added to our own. False when it did not start.
  virtual bool startScript(const QString& path, const QMap<QString, QString>& variables) = 0;
};

extern const Provider<InstallerLauncher> installerLauncherProvider;

}  // namespace vesk
