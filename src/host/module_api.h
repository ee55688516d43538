// The C interface between the executable, which owns the window, and the application module (data/app.so).
// Every call is made on the main thread. Rectangles are in device pixels, texts in UTF-8.
#pragma once

#include <stdint.h>

extern "C" {

#define VESK_MODULE_ENTRY "veskModuleEntry"
#define VESK_WATCHDOG_CHANNEL "com.kestrin.app/window_watchdog"
#define VESK_CANCEL_FORCE_SHOW "cancelForceShow"

// Raised with every change below, so that a half-finished update fails to start instead of crashing.
enum { kVeskApiVersion = 1 };

struct VeskRect {
  int x, y, width, height;
};

struct VeskWindowState {
  VeskRect bounds;   // as it was when last neither maximised nor minimised
  VeskRect content;  // the area inside the frame as it is now, on the desktop
  bool visible, minimized, maximized, active;
};

enum VeskEvent {
  veskStateChanged,
  veskCloseRequested,  // the window stays until `destroy`
  veskLinkArrived,
  veskScaleChanged,  // sent before the window takes its new size
  veskFontsChanged,
};

struct VeskHost {
  int version;
  const char* const* arguments;  // those after the program's name, ended by a null pointer
  uintptr_t window;

  // Where the module's event loop does not serve the host's window by itself, `eventSource` is a file
  // descriptor, otherwise -1. Call `dispatchEvents` when it is readable, and before going to sleep.
  int eventSource;
  void (*dispatchEvents)();

  // Makes a child window fill the host's and take its keyboard focus; 0 for none.
  void (*setContent)(uintptr_t child);
  // Ends the splash.
  void (*firstFrame)();
  // False when the host does not implement the method.
  bool (*call)(const char* channel, const char* method);
  // The oldest link not yet taken, valid until the next call, or a null pointer.
  const char* (*takeLink)();

  VeskWindowState (*state)();
  void (*show)();
  void (*hide)();
  void (*focus)();
  void (*maximize)();
  void (*setBounds)(VeskRect bounds);
  void (*setMinimumSize)(int logicalWidth, int logicalHeight);
  void (*destroy)();
};

struct VeskModule {
  // Runs the event loop until `stop`, then ends the module. The host's window outlives the call.
  void (*run)();
  void (*stop)();
  void (*notify)(VeskEvent event);
};

// Returns a null pointer when the module cannot serve this host.
typedef const VeskModule* (*VeskModuleEntry)(const VeskHost* host);
}
