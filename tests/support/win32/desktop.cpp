#include "support/desktop.h"

#include <windows.h>

namespace vesk {
namespace {

HWND clientWindow() {
  return FindWindowW(L"VESK_HOST_WINDOW", L"Vesk");
}

}  // namespace

struct Desktop::Native {
  HWND foreignWindow = nullptr;
  HANDLE instanceLock = nullptr;
};

Desktop::Desktop() : m_native(std::make_unique<Native>()) {}

Desktop::~Desktop() {
  if (m_native->foreignWindow) DestroyWindow(m_native->foreignWindow);
  if (m_native->instanceLock) CloseHandle(m_native->instanceLock);
}

QProcessEnvironment Desktop::environment() const {
  auto variables = QProcessEnvironment::systemEnvironment();
  variables.remove("QT_QPA_PLATFORM");
  return variables;
}

void Desktop::openForeignWindow(const QString& title) {
  m_native->foreignWindow = CreateWindowW(L"STATIC", title.toStdWString().c_str(), WS_OVERLAPPED, 0, 0, 50,
                                          50, nullptr, nullptr, nullptr, nullptr);
}

void Desktop::holdInstanceLock() {
  m_native->instanceLock = CreateMutexW(nullptr, TRUE, L"VeskMutex");
}

QString Desktop::takeMessage(QProcess&) {
  constexpr int kMessageText = 0xFFFF;
  const HWND box = FindWindowW(L"#32770", L"Vesk");
  if (!box || !IsWindowVisible(box)) return {};
  wchar_t text[1024]{};
  GetDlgItemTextW(box, kMessageText, text, std::size(text));
  PostMessageW(box, WM_CLOSE, 0, 0);
  return QString::fromWCharArray(text);
}

bool Desktop::windowVisible() const {
  return IsWindowVisible(clientWindow());
}

QRect Desktop::windowContent() const {
  WINDOWINFO info{.cbSize = sizeof info};
  GetWindowInfo(clientWindow(), &info);
  const RECT area = info.rcClient;
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

QColor Desktop::colorAt(QPoint inContent) const {
  const QPoint at = windowContent().topLeft() + inContent;
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, at.x(), at.y());
  ReleaseDC(nullptr, screen);
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

void Desktop::type(char letter) {
  for (const DWORD flags : {0, KEYEVENTF_KEYUP}) keybd_event(LOBYTE(VkKeyScanW(letter)), 0, flags, 0);
}

void Desktop::pressClose() {
  PostMessageW(clientWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace vesk
