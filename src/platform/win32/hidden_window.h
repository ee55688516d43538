// An invisible top-level window, for the messages that the system sends or broadcasts only to windows.
#pragma once

#include <windows.h>

#include <functional>

namespace vesk {

class HiddenWindow {
public:
  // Messages can arrive in the middle of any call to the system: a handler should only post() what follows.
  using Handler = std::function<void(UINT message, WPARAM wparam, LPARAM lparam)>;

  HiddenWindow(const wchar_t* className, Handler handler);
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  ~HiddenWindow();

  HWND handle() const { return m_handle; }

private:
  static LRESULT CALLBACK receive(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  Handler m_handler;
  HWND m_handle = nullptr;
};

}  // namespace vesk
