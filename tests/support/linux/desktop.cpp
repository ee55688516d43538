/*
 * Gives a test an X display of its own and drives the client's window on it. The constructor
 * starts Xvfb, connects to it and then starts openbox; each step needs the one before. Programs
 * under test must be started with environment(), which leads them to this display. The window is
 * looked up anew by its class for each query, so it may come and go between calls.
 */
#include "support/desktop.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QTemporaryFile>

#include "base/error.h"
#include "support/waiting.h"

// Last, because its macros spoil other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace vesk {
namespace {

class Service : public QProcess {
public:
  Service() {
    // Runs in the child before the program is executed. The kernel then sends SIGTERM when the
    // parent dies, so no server is left behind if the test process crashes and no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    setStandardErrorFile(nullDevice());
  }

  ~Service() override {
    terminate();
    waitForFinished();
  }
};

}  // namespace

struct Desktop::Native {
  // Searches depth first and returns None if no window has the class. It has to go below the
  // root's direct children, because the window manager puts client windows inside frames of its
  // own.
  Window findBelow(Window window) const {
    if (XClassHint hint{}; XGetClassHint(display, window, &hint)) {
      const bool ours = QByteArray(hint.res_class) == "VESK_HOST_WINDOW";
      XFree(hint.res_name);
      XFree(hint.res_class);
      if (ours) return window;
    }
    Window unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &unused, &unused, &children, &count);
    Window found = None;
    while (count > 0 && !found) found = findBelow(children[--count]);
    if (children) XFree(children);
    return found;
  }

  Window window() const {
    // The search takes many round trips, and the grab keeps other programs from changing the
    // window tree meanwhile.
    XGrabServer(display);
    const Window found = findBelow(DefaultRootWindow(display));
    XUngrabServer(display);
    // Without the flush, the ungrab could stay in Xlib's buffer and leave the other programs
    // blocked.
    XFlush(display);
    return found;
  }

  XWindowAttributes attributes(Window of) const {
    // Zeroed, because a failed call leaves it unfilled. A missing window thus reads as unmapped,
    // with an empty area.
    XWindowAttributes result{};
    XGetWindowAttributes(display, of, &result);
    return result;
  }

  Atom atom(const char* atomName) const { return XInternAtom(display, atomName, False); }

  // Declared before the window manager and so destroyed after it: openbox is stopped while its
  // server still runs.
  Service server;
  Service windowManager;
  QByteArray name;
  Display* display = nullptr;
  QTemporaryFile knownLeaks;
};

Desktop::Desktop() : m_native(std::make_unique<Native>()) {
  auto& [server, windowManager, name, display, knownLeaks] = *m_native;
  // The system's libraries that Qt's X11 plugin brings in do not free all they hold.
  knownLeaks.open();
  knownLeaks.write("leak:libdbus-1\nleak:libfontconfig\n");
  // Closing writes the text out for the programs to read. The file itself remains until this
  // object goes.
  knownLeaks.close();

  // With -displayfd, Xvfb picks a free display number and writes it to standard output once it is
  // ready. A line "7" becomes the name ":7".
  server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x900x24", "-nolisten", "tcp", "-noreset"});
  if (!eventually([&] { return server.canReadLine(); })) throw StateError("Xvfb did not start");
  name = ':' + server.readLine().trimmed();
  // Xlib's default handler ends the process on an error, yet a window may well vanish between two
  // calls. Errors are ignored here and show only in what the calls return.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  display = XOpenDisplay(name);
  if (!display) throw StateError("Xvfb does not answer");

  windowManager.setProcessEnvironment(environment());
  windowManager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
  if (!eventually([&] { return windowManager.canReadLine(); })) throw StateError("openbox did not start");
}

Desktop::~Desktop() {
  XCloseDisplay(m_native->display);
}

QProcessEnvironment Desktop::environment() const {
  auto variables = QProcessEnvironment::systemEnvironment();
  variables.insert("DISPLAY", m_native->name);
  variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  variables.insert("LSAN_OPTIONS", "suppressions=" + m_native->knownLeaks.fileName());
  return variables;
}

void Desktop::openForeignWindow(const QString& title) {
  Display* const display = m_native->display;
  // Never mapped, so it exists and has a title but is not visible. It lasts as long as this
  // connection.
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
  XStoreName(display, window, title.toUtf8());
  XSync(display, False);
}

void Desktop::holdInstanceLock() {
  Display* const display = m_native->display;
  // An X selection has one owner at a time, which makes it usable as a lock. The server releases
  // it when this connection closes.
  XSetSelectionOwner(display, m_native->atom("VeskMutex"), DefaultRootWindow(display), CurrentTime);
  XSync(display, False);
}

QString Desktop::takeMessage(QProcess& program) {
  // Empty while the program runs. Reading consumes the output, so a second call gets only what is
  // new.
  return program.state() == QProcess::NotRunning ? program.readAll() : "";
}

bool Desktop::windowVisible() const {
  return m_native->attributes(m_native->window()).map_state == IsViewable;
}

QRect Desktop::windowContent() const {
  Window window = m_native->window();
  XWindowAttributes area = m_native->attributes(window);
  // The window's own position is relative to its frame, so its origin is translated to root
  // coordinates. The last argument only receives a child window that is not needed.
  XTranslateCoordinates(m_native->display, window, area.root, 0, 0, &area.x, &area.y, &window);
  return {area.x, area.y, area.width, area.height};
}

QColor Desktop::colorAt(QPoint inContent) const {
  // For content that starts at (100, 50), the point (10, 20) is the screen's pixel (110, 70). The
  // root window is read, so anything that covers the client is what gets seen.
  const QPoint at = windowContent().topLeft() + inContent;
  Display* const display = m_native->display;
  XImage* const image =
      XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
  if (!image) return {};
  // On this 24-bit screen a pixel holds its red, green and blue bytes in the order that QRgb uses.
  const QColor color(static_cast<QRgb>(XGetPixel(image, 0, 0)));
  XDestroyImage(image);
  return color;
}

void Desktop::type(char letter) {
  Display* const display = m_native->display;
  for (const bool down : {true, false})
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, letter), down, 0);
  XFlush(display);
}

void Desktop::pressClose() {
  Display* const display = m_native->display;
  XEvent request{.xclient = {.type = ClientMessage,
                             .window = m_native->window(),
                             .message_type = m_native->atom("_NET_CLOSE_WINDOW"),
                             .format = 32}};
  // Sent to the root window with this mask so that the window manager receives it, and the client
  // is closed the way a taskbar would do it.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask, &request);
  XFlush(display);
}

}  // namespace vesk
