// Releases are Windows installers, so on Linux an update goes to the browser.
#include "platform/installer_launcher.h"

namespace vesk {
namespace {

class NoLauncher : public InstallerLauncher {
public:
  bool canInstall() const override { return false; }
  Task<InstallerStart> startInstaller(QString, QString) override { return readyTask(InstallerStart()); }
  bool startScript(const QString&, const QMap<QString, QString>&) override { return false; }
};

}  // namespace

constinit const Provider<InstallerLauncher> installerLauncherProvider{
    "installerLauncherProvider", implementedBy<InstallerLauncher, NoLauncher>};

}  // namespace vesk
