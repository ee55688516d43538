#include "host/linux/x11.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "host/native_window.h"

namespace vesk::host {
namespace {

constexpr long kLongestProperty = 1 << 20;

// Xlib hands out 8-bit items as chars and 32-bit items as longs.
template <class Items>
Items readProperty(Window window, Atom property, int format, bool remove) {
  Atom type = None;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display(), window, property, 0, kLongestProperty, remove, AnyPropertyType, &type,
                     &actualFormat, &count, &rest, &data);
  if (!data) return {};
  const auto* first = reinterpret_cast<const Items::value_type*>(data);
  Items items(first, first + (actualFormat == format ? count : 0));
  XFree(data);
  return items;
}

Window findBelow(Window window, const std::string& title) {
  if (textProperty(window, XA_WM_CLASS).ends_with(kWindowClass + std::string(1, '\0')) &&
      textProperty(window, XA_WM_NAME) == title) {
    return window;
  }
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display(), window, &root, &parent, &children, &count);
  Window found = None;
  for (unsigned i = 0; i < count && !found; ++i) found = findBelow(children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

Display* display() {
  static Display* const connection = [] {
    // Other programs' windows come and go while we ask about them, which Xlib takes to be fatal.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay(nullptr);
  }();
  return connection;
}

Atom atom(const char* name) {
  return XInternAtom(display(), name, False);
}

std::string textProperty(Window window, Atom property, bool remove) {
  return readProperty<std::string>(window, property, 8, remove);
}

std::vector<unsigned long> numbersProperty(Window window, Atom property) {
  return readProperty<std::vector<unsigned long>>(window, property, 32, false);
}

void askWindowManager(Window window, const char* request, std::array<long, 5> data) {
  XEvent event{
      .xclient = {.type = ClientMessage, .window = window, .message_type = atom(request), .format = 32}};
  std::ranges::copy(data, event.xclient.data.l);
  XSendEvent(display(), DefaultRootWindow(display()), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

Window findHostWindow(const std::string& title) {
  // The window manager must not move the window into or out of its frame during the search.
  XGrabServer(display());
  const Window found = findBelow(DefaultRootWindow(display()), title);
  XUngrabServer(display());
  XFlush(display());
  return found;
}

}  // namespace vesk::host
