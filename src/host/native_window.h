// The top-level window as each system provides it. It is created hidden, and paints the splash.
#pragma once

#include <chrono>
#include <string>

#include "host/module_api.h"

namespace vesk::host {

inline constexpr char kWindowClass[] = "VESK_HOST_WINDOW";

class NativeWindow {
public:
  class Listener {
  public:
    virtual void onEvent(VeskEvent event) = 0;
    // The link is empty when the second start had none.
    virtual void onSecondStart(std::string link) = 0;
    virtual void onTimer() = 0;

  protected:
    ~Listener() = default;
  };

  virtual ~NativeWindow() = default;

  virtual uintptr_t handle() const = 0;
  virtual int eventSource() const { return -1; }
  virtual void dispatchEvents() {}

  virtual void setContent(uintptr_t child) = 0;
  virtual void endSplash() = 0;

  // One timer, which fires once.
  virtual bool startTimer(std::chrono::milliseconds delay) = 0;
  virtual void stopTimer() = 0;

  virtual VeskWindowState state() const = 0;
  // Also restores a minimised window.
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void focus() = 0;
  // A hidden window stays hidden, and comes up maximised.
  virtual void maximize() = 0;
  virtual void setBounds(VeskRect bounds) = 0;
  virtual void setMinimumSize(int logicalWidth, int logicalHeight) = 0;
};

}  // namespace vesk::host
