#include "host/linux/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "host/linux/appearance.h"

namespace vesk::host {
namespace {

constexpr char kWindowState[] = "_NET_WM_STATE";

int scaled(int length) {
  return static_cast<int>(length * displayScale());
}

std::array<long, 2> maximizedStates() {
  return {static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
          static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_HORZ"))};
}

}  // namespace

X11Window::X11Window(const std::string& title, VeskRect logicalBounds, Listener& listener)
    : m_listener(listener),
      m_timer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      m_events(epoll_create1(EPOLL_CLOEXEC)) {
  for (const int source : {m_timer, ConnectionNumber(display())}) {
    epoll_event readable{.events = EPOLLIN};
    epoll_ctl(m_events, EPOLL_CTL_ADD, source, &readable);
  }

  m_handle = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 1, 1, 0, 0,
                                 WhitePixel(display(), DefaultScreen(display())));
  XSelectInput(
      display(), m_handle,
      ExposureMask | StructureNotifyMask | SubstructureNotifyMask | FocusChangeMask | PropertyChangeMask);
  const auto [x, y, width, height] = logicalBounds;
  setBounds({scaled(x), scaled(y), scaled(width), scaled(height)});
  setMinimumSize(1, 1);

  std::string name = title;
  std::string windowClass = kWindowClass;
  XClassHint classHint{name.data(), windowClass.data()};
  XSetClassHint(display(), m_handle, &classHint);
  XStoreName(display(), m_handle, title.c_str());
  Atom closeRequest = atom("WM_DELETE_WINDOW");
  XSetWMProtocols(display(), m_handle, &closeRequest, 1);
  applyIcon(m_handle);
  // The module uses a connection of its own, which must find the window there.
  XSync(display(), False);
}

X11Window::~X11Window() {
  XDestroyWindow(display(), m_handle);
  close(m_events);
  close(m_timer);
}

void X11Window::dispatchEvents() {
  if (uint64_t expirations = 0; read(m_timer, &expirations, sizeof expirations) > 0) m_listener.onTimer();
  while (XPending(display())) {
    XEvent event;
    XNextEvent(display(), &event);
    handleEvent(event);
  }
}

void X11Window::handleEvent(const XEvent& event) {
  switch (event.type) {
    case Expose:
      if (m_showSplash) paintSplash(m_handle);
      break;
    case ConfigureNotify:
      if (event.xconfigure.window == m_handle) onPlaced();
      break;
    case MapNotify: setContent(m_content); break;  // The module maps it through its own connection.
    case FocusIn:
    case FocusOut: onFocusChanged(event.xfocus); break;
    case PropertyNotify:
      if (event.xproperty.atom == atom(kLinksProperty)) onLinks();
      if (event.xproperty.atom == atom(kWindowState)) onPlaced();
      break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == atom("WM_DELETE_WINDOW")) {
        m_listener.onEvent(veskCloseRequested);
      }
      break;
  }
}

void X11Window::onPlaced() {
  XWindowAttributes area{};
  XGetWindowAttributes(display(), m_handle, &area);
  if (m_content) XMoveResizeWindow(display(), m_content, 0, 0, area.width, area.height);
  if (!m_state.visible) return;

  const auto states = numbersProperty(m_handle, atom(kWindowState));
  m_state.minimized = std::ranges::count(states, atom("_NET_WM_STATE_HIDDEN")) > 0;
  m_state.maximized = std::ranges::count(states, maximizedStates().front()) > 0;
  Window child = None;
  XTranslateCoordinates(display(), m_handle, area.root, 0, 0, &area.x, &area.y, &child);
  m_state.content = {area.x, area.y, area.width, area.height};
  if (!m_state.minimized && !m_state.maximized) m_state.bounds = m_state.content;
  m_listener.onEvent(veskStateChanged);
}

void X11Window::onFocusChanged(const XFocusChangeEvent& event) {
  if (event.mode == NotifyGrab || event.mode == NotifyUngrab || event.detail == NotifyPointer) return;
  m_state.active = event.type == FocusIn || event.detail == NotifyInferior;
  if (event.type == FocusIn) focusContent();
  m_listener.onEvent(veskStateChanged);
}

void X11Window::onLinks() {
  std::istringstream links(textProperty(m_handle, atom(kLinksProperty), true));
  for (std::string link; std::getline(links, link, '\0');) {
    m_listener.onSecondStart(link);
    focus();
  }
}

void X11Window::focusContent() {
  if (m_content && m_state.active) XSetInputFocus(display(), m_content, RevertToParent, CurrentTime);
}

void X11Window::setContent(uintptr_t child) {
  m_content = child;
  onPlaced();
  focusContent();
}

bool X11Window::startTimer(std::chrono::milliseconds delay) {
  const itimerspec time{.it_value = {delay.count() / 1000, delay.count() % 1000 * 1'000'000}};
  return timerfd_settime(m_timer, 0, &time, nullptr) == 0;
}

void X11Window::show() {
  if (!m_state.visible && m_state.maximized) {
    const auto states = maximizedStates();
    XChangeProperty(display(), m_handle, atom(kWindowState), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), states.size());
  }
  XMapRaised(display(), m_handle);
  m_state.visible = true;
  m_listener.onEvent(veskStateChanged);
}

void X11Window::hide() {
  XWithdrawWindow(display(), m_handle, DefaultScreen(display()));
  m_state.visible = m_state.minimized = false;
  m_listener.onEvent(veskStateChanged);
}

void X11Window::focus() {
  constexpr long kOnBehalfOfTheUser = 2;
  askWindowManager(m_handle, "_NET_ACTIVE_WINDOW", {kOnBehalfOfTheUser});
}

void X11Window::maximize() {
  constexpr long kAdd = 1;
  m_state.maximized = true;
  if (m_state.visible)
    askWindowManager(m_handle, kWindowState, {kAdd, maximizedStates()[0], maximizedStates()[1]});
}

void X11Window::setBounds(VeskRect bounds) {
  m_state.bounds = m_state.content = bounds;
  XMoveResizeWindow(display(), m_handle, bounds.x, bounds.y, bounds.width, bounds.height);
}

void X11Window::setMinimumSize(int logicalWidth, int logicalHeight) {
  XSizeHints hints{.flags = USPosition | PMinSize | PWinGravity,
                   .min_width = scaled(logicalWidth),
                   .min_height = scaled(logicalHeight),
                   .win_gravity = StaticGravity};
  XSetWMNormalHints(display(), m_handle, &hints);
}

}  // namespace vesk::host
