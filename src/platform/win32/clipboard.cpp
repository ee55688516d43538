#include "platform/clipboard.h"

#include <windows.h>

#include "base/worker.h"

namespace vesk {
namespace {

// Another program may have it open for a moment.
bool openClipboard() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

QString readText() {
  if (!openClipboard()) return {};
  QString text;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (const auto* units = static_cast<const wchar_t*>(data ? GlobalLock(data) : nullptr)) {
    text = QString::fromWCharArray(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void emptyClipboard() {
  if (!openClipboard()) return;
  EmptyClipboard();
  CloseClipboard();
}

// Both calls wait for the clipboard's owner, so neither runs on the window's thread.
class WindowsClipboard : public Clipboard {
public:
  Task<QString> text() override { return m_worker.run(&readText); }
  Task<void> clear() override { return m_worker.run(&emptyClipboard); }

private:
  Worker m_worker;
};

}  // namespace

constinit const Provider<Clipboard> clipboardProvider{"clipboardProvider",
                                                      implementedBy<Clipboard, WindowsClipboard>};

}  // namespace vesk
