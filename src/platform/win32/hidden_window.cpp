#include "platform/win32/hidden_window.h"

namespace vesk {

HiddenWindow::HiddenWindow(const wchar_t* className, Handler handler) : m_handler(std::move(handler)) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass{.lpfnWndProc = receive, .hInstance = program, .lpszClassName = className};
  RegisterClassW(&windowClass);
  m_handle = CreateWindowExW(WS_EX_TOOLWINDOW, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             program, nullptr);
  SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HiddenWindow::~HiddenWindow() {
  SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
  DestroyWindow(m_handle);
}

LRESULT HiddenWindow::receive(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (const auto* self = reinterpret_cast<HiddenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    self->m_handler(message, wparam, lparam);
  }
  // An installer or `taskkill` asks every window to close; this one lasts as long as its owner.
  return message == WM_CLOSE ? 0 : DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vesk
