// The top-level window on Linux. Its bounds are those of the content, without the window manager's frame.
#pragma once

#include "host/linux/x11.h"
#include "host/native_window.h"

namespace vesk::host {

class X11Window final : public NativeWindow {
public:
  X11Window(const std::string& title, VeskRect logicalBounds, Listener& listener);
  ~X11Window() override;

  uintptr_t handle() const override { return m_handle; }
  int eventSource() const override { return m_events; }
  void dispatchEvents() override;
  void setContent(uintptr_t child) override;
  void endSplash() override { m_showSplash = false; }
  bool startTimer(std::chrono::milliseconds delay) override;
  void stopTimer() override { startTimer({}); }
  VeskWindowState state() const override { return m_state; }
  void show() override;
  void hide() override;
  void focus() override;
  void maximize() override;
  void setBounds(VeskRect bounds) override;
  void setMinimumSize(int logicalWidth, int logicalHeight) override;

private:
  void handleEvent(const XEvent& event);
  void onPlaced();
  void onFocusChanged(const XFocusChangeEvent& event);
  void onLinks();
  void focusContent();

  Listener& m_listener;
  Window m_handle = None;
  Window m_content = None;
  int m_timer = -1;
  int m_events = -1;
  VeskWindowState m_state{};
  bool m_showSplash = true;
};

}  // namespace vesk::host
