// The top-level window on Windows. The module's event loop dispatches its messages with the thread's others.
#pragma once

#include <windows.h>

#include <string>

#include "host/native_window.h"

namespace vesk::host {

// Marks the WM_COPYDATA of a second start, which carries its link in UTF-8.
inline constexpr ULONG_PTR kLinkMessage = 0x4C494E4B;

class Win32Window final : public NativeWindow {
public:
  explicit Win32Window(Listener& listener) : m_listener(listener) {}
  ~Win32Window() override;

  bool open(const std::wstring& title, VeskRect logicalBounds);

  uintptr_t handle() const override { return reinterpret_cast<uintptr_t>(m_handle); }
  void setContent(uintptr_t child) override;
  void endSplash() override;
  bool startTimer(std::chrono::milliseconds delay) override;
  void stopTimer() override;
  VeskWindowState state() const override;
  void show() override;
  void hide() override;
  void focus() override;
  void maximize() override;
  void setBounds(VeskRect bounds) override;
  void setMinimumSize(int logicalWidth, int logicalHeight) override;

private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void onPlaced();
  void onScaleChanged(const RECT& suggested);
  bool onCopyData(const COPYDATASTRUCT& data);
  void limitSize(MINMAXINFO& limits) const;
  void fitContent();

  Listener& m_listener;
  HWND m_handle = nullptr;
  HWND m_content = nullptr;
  VeskRect m_normalBounds{};
  SIZE m_minimumSize{};
  bool m_showSplash = true;
  bool m_active = false;
  bool m_dragging = false;
  bool m_maximizeOnShow = false;
};

}  // namespace vesk::host
