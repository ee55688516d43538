#include "platform/launch_at_login.h"

#include <windows.h>

#include <QProcess>

#include "platform/win32/user_registry.h"

namespace vesk {
namespace {

constexpr char kRunKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Run)";
// Task Manager's switch for each entry: an odd first byte means off.
constexpr char kApprovedKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)";

// By full path: we run elevated, and a search would also find a planted program.
QString systemProgram(const QString& name) {
  wchar_t folder[MAX_PATH];
  return QString::fromWCharArray(folder, GetSystemDirectoryW(folder, MAX_PATH)) + '\\' + name;
}

class RunKey : public LaunchAtLogin {
public:
  bool isEnabled(const LoginEntry& entry) const override {
    const QByteArray approval = user_registry::bytes(kApprovedKey, entry.appName).value_or("");
    return user_registry::text(kRunKey, entry.appName) == entry.command &&
           (approval.isEmpty() || approval[0] % 2 == 0);
  }

  void setEnabled(const LoginEntry& entry, bool enabled) override {
    const bool changed = enabled ? user_registry::setText(kRunKey, entry.appName, entry.command)
                                 : user_registry::remove(kRunKey, entry.appName);
    if (!changed || !user_registry::remove(kApprovedKey, entry.appName)) {
      throw StateError("Cannot change the programs that start at logon");
    }
  }

  Task<void> runTaskScheduler(QStringList arguments) override {
    const Completer<void> ended;
    QProcess process;
    QObject::connect(&process, &QProcess::finished, [ended] { ended.complete(); });
    QObject::connect(&process, &QProcess::errorOccurred, [ended] { ended.complete(); });
    process.start(systemProgram("schtasks.exe"), arguments);
    co_await ended.task();
  }
};

}  // namespace

constinit const Provider<LaunchAtLogin> launchAtLoginProvider{"launchAtLoginProvider",
                                                              implementedBy<LaunchAtLogin, RunKey>};

}  // namespace vesk
