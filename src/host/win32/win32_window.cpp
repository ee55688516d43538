#include "host/win32/win32_window.h"

#include <algorithm>
#include <utility>

#include "host/win32/appearance.h"
#include "host/win32/resource.h"
#include "host/win32/utf8.h"

namespace vesk::host {
namespace {

constexpr UINT_PTR kForceShowTimerId = 0x5645534B;

void place(HWND window, VeskRect bounds) {
  SetWindowPos(window, nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

VeskRect boundsOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

Win32Window::~Win32Window() {
  if (m_handle) {
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    DestroyWindow(m_handle);
  }
  UnregisterClassW(wideFromUtf8(kWindowClass).c_str(), GetModuleHandleW(nullptr));
}

bool Win32Window::open(const std::wstring& title, VeskRect logicalBounds) {
  const std::wstring className = wideFromUtf8(kWindowClass);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass{.style = CS_HREDRAW | CS_VREDRAW,
                              .lpfnWndProc = windowProcedure,
                              .hInstance = instance,
                              .hIcon = LoadIconW(instance, MAKEINTRESOURCEW(VESK_ICON)),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .lpszClassName = className.c_str()};
  RegisterClassW(&windowClass);

  const auto [x, y, width, height] = logicalBounds;
  const double scale = scaleOf(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST));
  const auto scaled = [scale](int length) { return static_cast<int>(length * scale); };
  m_normalBounds = {scaled(x), scaled(y), scaled(width), scaled(height)};
  if (!CreateWindowW(className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                     m_normalBounds.x, m_normalBounds.y, m_normalBounds.width, m_normalBounds.height, nullptr,
                     nullptr, instance, this)) {
    return false;
  }
  applySystemTheme(m_handle);
  return true;
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->m_handle = window;
    scaleFrameWithMonitor(window);
  } else if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    return self->handleMessage(message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE: m_listener.onEvent(veskCloseRequested); return 0;
    case WM_COPYDATA: return onCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lparam));
    case WM_DPICHANGED: onScaleChanged(*reinterpret_cast<const RECT*>(lparam)); return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED: applySystemTheme(m_handle); return 0;
    case WM_FONTCHANGE: m_listener.onEvent(veskFontsChanged); break;
    case WM_GETMINMAXINFO: limitSize(*reinterpret_cast<MINMAXINFO*>(lparam)); return 0;
    case WM_SIZE: fitContent(); return 0;
    case WM_WINDOWPOSCHANGED: onPlaced(); break;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      m_dragging = message == WM_ENTERSIZEMOVE;
      onPlaced();
      break;
    case WM_ACTIVATE:
      m_active = LOWORD(wparam) != WA_INACTIVE;
      if (m_active && m_content) SetFocus(m_content);
      m_listener.onEvent(veskStateChanged);
      return 0;
    case WM_SETFOCUS:
      if (m_content) SetFocus(m_content);
      return 0;
    case WM_TIMER:
      if (wparam != kForceShowTimerId) break;
      stopTimer();
      m_listener.onTimer();
      return 0;
    case WM_PAINT:
      if (!m_showSplash) break;
      paintSplash(m_handle);
      return 0;
    case WM_ERASEBKGND:
      if (m_showSplash) return 1;
      break;
  }
  return DefWindowProcW(m_handle, message, wparam, lparam);
}

// A drag is reported once, when it ends.
void Win32Window::onPlaced() {
  if (m_dragging) return;
  RECT rect;
  if (!IsIconic(m_handle) && !IsZoomed(m_handle) && GetWindowRect(m_handle, &rect)) {
    m_normalBounds = boundsOf(rect);
  }
  m_listener.onEvent(veskStateChanged);
}

void Win32Window::onScaleChanged(const RECT& suggested) {
  m_listener.onEvent(veskScaleChanged);
  place(m_handle, boundsOf(suggested));
}

bool Win32Window::onCopyData(const COPYDATASTRUCT& data) {
  if (data.dwData != kLinkMessage) return false;
  m_listener.onSecondStart(data.lpData ? std::string(static_cast<const char*>(data.lpData), data.cbData)
                                       : "");
  return true;
}

void Win32Window::limitSize(MINMAXINFO& limits) const {
  const double scale = scaleOf(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST));
  POINT& least = limits.ptMinTrackSize;
  least.x = std::max(least.x, static_cast<LONG>(m_minimumSize.cx * scale));
  least.y = std::max(least.y, static_cast<LONG>(m_minimumSize.cy * scale));
}

void Win32Window::fitContent() {
  if (!m_content || IsIconic(m_handle)) return;
  RECT area;
  GetClientRect(m_handle, &area);
  MoveWindow(m_content, 0, 0, area.right, area.bottom, TRUE);
}

void Win32Window::setContent(uintptr_t child) {
  m_content = reinterpret_cast<HWND>(child);
  fitContent();
  // Focusing a child would activate the window.
  if (m_active && m_content) SetFocus(m_content);
}

void Win32Window::endSplash() {
  if (std::exchange(m_showSplash, false)) InvalidateRect(m_handle, nullptr, TRUE);
}

bool Win32Window::startTimer(std::chrono::milliseconds delay) {
  return SetTimer(m_handle, kForceShowTimerId, static_cast<UINT>(delay.count()), nullptr) != 0;
}

void Win32Window::stopTimer() {
  KillTimer(m_handle, kForceShowTimerId);
}

VeskWindowState Win32Window::state() const {
  WINDOWPLACEMENT placement{.length = sizeof placement};
  GetWindowPlacement(m_handle, &placement);
  const bool minimized = IsIconic(m_handle);
  const bool restoresToMaximized = minimized && (placement.flags & WPF_RESTORETOMAXIMIZED);
  WINDOWINFO info{.cbSize = sizeof info};
  GetWindowInfo(m_handle, &info);
  return {.bounds = m_normalBounds,
          .content = boundsOf(info.rcClient),
          .visible = IsWindowVisible(m_handle) != FALSE,
          .minimized = minimized,
          .maximized = IsZoomed(m_handle) || restoresToMaximized || m_maximizeOnShow,
          .active = m_active};
}

void Win32Window::show() {
  if (std::exchange(m_maximizeOnShow, false)) {
    ShowWindow(m_handle, SW_SHOWMAXIMIZED);
  } else {
    ShowWindow(m_handle, IsIconic(m_handle) ? SW_RESTORE : SW_SHOW);
  }
}

void Win32Window::hide() {
  ShowWindow(m_handle, SW_HIDE);
}

void Win32Window::focus() {
  SetForegroundWindow(m_handle);
}

void Win32Window::maximize() {
  m_maximizeOnShow = true;
  if (IsWindowVisible(m_handle)) show();
}

void Win32Window::setBounds(VeskRect bounds) {
  // Arriving on a monitor of another scale resizes the window; the second call undoes that.
  place(m_handle, bounds);
  place(m_handle, bounds);
}

void Win32Window::setMinimumSize(int logicalWidth, int logicalHeight) {
  m_minimumSize = {logicalWidth, logicalHeight};
}

}  // namespace vesk::host
