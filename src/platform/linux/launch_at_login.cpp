#include "platform/launch_at_login.h"

#include "base/files.h"

namespace vesk {
namespace {

// Only remembers the choice: a development build must not put itself into the user's session.
class MarkerFile : public LaunchAtLogin {
public:
  bool isEnabled(const LoginEntry& entry) const override { return QFile::exists(path(entry)); }

  void setEnabled(const LoginEntry& entry, bool enabled) override {
    enabled ? replaceFile(path(entry), entry.command.toUtf8()) : removeFile(path(entry));
  }

  Task<void> runTaskScheduler(QStringList) override { return readyTask(); }

private:
  static QString path(const LoginEntry& entry) { return entry.dataFolder.filePath("launch_at_login"); }
};

}  // namespace

constinit const Provider<LaunchAtLogin> launchAtLoginProvider{"launchAtLoginProvider",
                                                              implementedBy<LaunchAtLogin, MarkerFile>};

}  // namespace vesk
