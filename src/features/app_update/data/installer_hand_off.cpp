#include "features/app_update/data/installer_hand_off.h"

#include <QCoreApplication>
#include <QDir>

#include "base/clock.h"
#include "base/files.h"
#include "features/app_update/data/relaunch_script.h"
#include "features/healing/data/system_proxy_hygiene.h"
#include "platform/host.h"
#include "platform/installer_launcher.h"

namespace vesk {
namespace {

using Outcome = WindowsUpdateOutcome;

struct HandOff {
  explicit HandOff(const QString& installerPath) : installer(installerPath) {
    const QFileInfo client(QCoreApplication::applicationFilePath());
    if (client.suffix().toLower() != "exe") return;
    clientExe = QDir::toNativeSeparators(client.filePath());
    clientFolder = QDir::toNativeSeparators(client.path());
  }

  QString script() const { return QFileInfo(installer).dir().filePath("relaunch_updater.ps1"); }
  QString statusFile() const { return QFileInfo(installer).dir().filePath("relaunch_status.txt"); }

  // With a process id the script only watches that installer; without one it starts it.
  QMap<QString, QString> variables(const QString& pid = {}) const {
    return {{"VESK_UPD_INSTALLER", QDir::toNativeSeparators(installer)},
            {"VESK_UPD_ARGS", buildInnoSetupArgs(clientFolder)},
            {"VESK_UPD_APP_DIR", clientFolder},
            {"VESK_UPD_APP_EXE", clientExe},
            {"VESK_UPD_STATUS_FILE", QDir::toNativeSeparators(statusFile())},
            {"VESK_UPD_PID", pid}};
  }

  QString installer;
  QString clientExe;
  QString clientFolder;
};

Task<Outcome> followStatusFile(Container& container, QString path) {
  Clock& clock = container.get(clockProvider);
  const Stopwatch stopwatch(clock);
  for (Duration deadline = 8s; stopwatch.elapsed() < deadline;) {
    co_await clock.delay(200ms);
    const QByteArray bytes = attempt([&] { return readFile(path); }).value_or(QByteArray());
    const QString status = QString::fromUtf8(bytes).remove(QChar::ByteOrderMark).trimmed();
    if (status == "booting") deadline = 120s;  // The elevation prompt may be waiting for the user.
    if (const auto outcome = outcomeOfStatus(status)) co_return *outcome;
  }
  co_return Outcome::fallbackToBrowser;
}

// The system proxy must not go on pointing at a client that has gone.
void onInstallerStarted(Container& container) {
  SystemProxyHygiene(container.get(systemProxySettingsProvider), std::nullopt).clearLoopbackProxy();
  container.get(clockProvider).schedule(container, 600ms, [&container] {
    container.get(hostProvider).destroy();
  });
}

}  // namespace

QString buildInnoSetupArgs(const QString& clientFolder) {
  const QString switches =
      "/SILENT /SP- /SUPPRESSMSGBOXES /CLOSEAPPLICATIONS /FORCECLOSEAPPLICATIONS /NORESTART";
  const QString folder = clientFolder.trimmed().remove('"');
  return folder.isEmpty() ? switches : concat(switches, " \"/DIR=", folder, "\"");
}

std::optional<WindowsUpdateOutcome> outcomeOfStatus(const QString& status) {
  static const QRegularExpression refusal("1223|-2147467259|800704c7|cancell?ed|取消");
  if (status.startsWith("started:") || status == "exit:0") return Outcome::installed;
  if (status.startsWith("exit:")) {
    const auto code = parseInteger(status.section(':', 1));
    return code == 2 || code == 5 ? Outcome::cancelled : Outcome::fallbackToBrowser;
  }
  if (!status.startsWith("error:")) return std::nullopt;
  return status.toLower().contains(refusal) ? Outcome::cancelled : Outcome::fallbackToBrowser;
}

Task<WindowsUpdateOutcome> launchWindowsInstaller(Container& container, QString installerPath) {
  InstallerLauncher& launcher = container.get(installerLauncherProvider);
  const HandOff handOff(installerPath);
  QFile::remove(handOff.statusFile());
  replaceFile(handOff.script(), relaunchScript());

  const InstallerStart start =
      co_await launcher.startInstaller(installerPath, buildInnoSetupArgs(handOff.clientFolder));
  if (start.outcome == InstallerStart::Outcome::refused) co_return Outcome::cancelled;
  if (start.outcome == InstallerStart::Outcome::started) {
    (void)attempt([&] { replaceFile(handOff.statusFile(), concat("started:", start.pid, "\n").toLatin1()); });
    onInstallerStarted(container);
    if (start.pid > 0) launcher.startScript(handOff.script(), handOff.variables(toText(start.pid)));
    co_return Outcome::installed;
  }

  if (!launcher.startScript(handOff.script(), handOff.variables())) throw Error("Cannot start PowerShell");
  const Outcome outcome = co_await followStatusFile(container, handOff.statusFile());
  if (outcome == Outcome::installed) onInstallerStarted(container);
  co_return outcome;
}

}  // namespace vesk
