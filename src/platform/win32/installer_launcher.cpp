#include "platform/installer_launcher.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>

#include "base/worker.h"

namespace vesk {
namespace {

std::wstring nativePath(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

// Blocks while the elevation prompt shows.
InstallerStart shellExecute(const QString& path, const QString& arguments, HWND owner) {
  const std::wstring file = nativePath(path);
  const std::wstring parameters = arguments.toStdWString();
  const std::wstring folder = nativePath(QFileInfo(path).path());
  DeleteFileW((file + L":Zone.Identifier").c_str());

  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const auto leaveCom = qScopeGuard([com] {
    if (SUCCEEDED(com)) CoUninitialize();
  });
  for (const wchar_t* verb : {static_cast<const wchar_t*>(nullptr), L"runas"}) {
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOZONECHECKS,
                              .hwnd = owner,
                              .lpVerb = verb,
                              .lpFile = file.c_str(),
                              .lpParameters = parameters.c_str(),
                              .lpDirectory = folder.c_str(),
                              .nShow = SW_SHOWNORMAL};
    if (ShellExecuteExW(&request)) {
      const DWORD pid = request.hProcess ? GetProcessId(request.hProcess) : 0;
      if (request.hProcess) CloseHandle(request.hProcess);
      return {InstallerStart::Outcome::started, pid};
    }
    if (GetLastError() == ERROR_CANCELLED) return {InstallerStart::Outcome::refused};
  }
  return {};
}

// Asked of Windows: a search path could lead an elevated process to somebody else's program.
QString powerShellPath() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return QString::fromWCharArray(folder, length) + R"(\WindowsPowerShell\v1.0\powershell.exe)";
}

class ShellLauncher : public InstallerLauncher {
public:
  bool canInstall() const override { return true; }

  Task<InstallerStart> startInstaller(QString path, QString arguments) override {
    Worker worker;
    co_return co_await worker.run(
        [=, owner = GetForegroundWindow()] { return shellExecute(path, arguments, owner); });
  }

  bool startScript(const QString& path, const QMap<QString, QString>& variables) override {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables.asKeyValueRange()) environment.insert(name, value);
    QProcess script;
    script.setProgram(powerShellPath());
    script.setArguments({"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-File",
                         QDir::toNativeSeparators(path)});
    script.setProcessEnvironment(environment);
    script.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* creation) {
      creation->flags = (creation->flags & ~CREATE_NEW_CONSOLE) | CREATE_NO_WINDOW;
    });
    return script.startDetached();
  }
};

}  // namespace

constinit const Provider<InstallerLauncher> installerLauncherProvider{
    "installerLauncherProvider", implementedBy<InstallerLauncher, ShellLauncher>};

}  // namespace vesk
