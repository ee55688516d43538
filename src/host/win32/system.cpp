#include "host/system.h"

#include <io.h>
#include <windows.h>

#include <cstdio>

#include "host/win32/utf8.h"
#include "host/win32/win32_window.h"

namespace vesk::host {
namespace {

// The running instance may still be loading its module.
constexpr UINT kHandOverTimeoutMs = 20'000;
constexpr DWORD kLongestPath = 32'768;

// True when the window has taken the link, in which case it has also shown itself.
bool sendAppLink(HWND window, std::string link) {
  COPYDATASTRUCT data{kLinkMessage, static_cast<DWORD>(link.size()), link.data()};
  DWORD_PTR taken = FALSE;
  SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_BLOCK, kHandOverTimeoutMs,
                      &taken);
  return taken;
}

// For a window whose thread does not answer: it appears once that thread goes on.
void showLater(HWND window) {
  ShowWindowAsync(window, IsIconic(window)   ? SW_RESTORE
                          : IsZoomed(window) ? SW_SHOWMAXIMIZED
                                             : SW_SHOWNORMAL);
}

// A stream that the parent redirected to a file or a pipe stays as it is.
void pointAtConsole(FILE* stream, int descriptor) {
  if (_fileno(stream) >= 0 && _get_osfhandle(_fileno(stream)) > 0) return;
  if (!std::freopen("CONOUT$", "w", stream)) _dup2(_fileno(stdout), descriptor);
}

void connectStandardStreams() {
  pointAtConsole(stdout, 1);
  pointAtConsole(stderr, 2);
}

void allocateProcessConsole() {
  if (AllocConsole()) connectStandardStreams();
}

}  // namespace

InstanceLock::InstanceLock() {
  const std::wstring name = wideFromUtf8(kInstanceLockName);
  const HANDLE mutex = CreateMutexW(nullptr, TRUE, name.c_str());
  m_heldByAnother = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
  m_handle = reinterpret_cast<uintptr_t>(mutex);
}

InstanceLock::~InstanceLock() {
  const auto mutex = reinterpret_cast<HANDLE>(m_handle);
  if (!mutex) return;
  if (!m_heldByAnother) ReleaseMutex(mutex);
  CloseHandle(mutex);
}

bool activateRunningInstance(const std::string& title, const std::string& link) {
  const HWND window = FindWindowW(wideFromUtf8(kWindowClass).c_str(), wideFromUtf8(title).c_str());
  if (!window) return false;
  if (!sendAppLink(window, link)) showLater(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
  SetForegroundWindow(window);
  return true;
}

std::unique_ptr<NativeWindow> openNativeWindow(const std::string& title, VeskRect bounds,
                                               NativeWindow::Listener& listener) {
  auto window = std::make_unique<Win32Window>(listener);
  if (!window->open(wideFromUtf8(title), bounds)) return nullptr;
  return window;
}

void showMessage(MessageKind kind, const std::string& title, const std::string& text) {
  MessageBoxW(nullptr, wideFromUtf8(text).c_str(), wideFromUtf8(title).c_str(),
              MB_OK | (kind == MessageKind::error ? MB_ICONERROR : MB_ICONINFORMATION));
}

void attachConsole() {
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    connectStandardStreams();
  } else if (IsDebuggerPresent()) {
    allocateProcessConsole();
  }
}

std::filesystem::path executablePath() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path;
}

VeskModuleEntry loadModule(const std::filesystem::path& library) {
  // What the module links comes from our folder or the system's, never from the working folder or PATH.
  const HMODULE module = LoadLibraryExW(library.c_str(), nullptr,
                                        LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) return nullptr;
  return reinterpret_cast<VeskModuleEntry>(
      reinterpret_cast<void*>(GetProcAddress(module, VESK_MODULE_ENTRY)));
}

}  // namespace vesk::host
