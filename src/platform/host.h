// The executable's window as the client sees it. Positions and sizes are in logical pixels.
#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <memory>

#include "base/container.h"
#include "base/observable.h"
#include "base/stream.h"

class QWidget;

namespace vesk {

struct WindowState {
  QRectF bounds;  // As it was when last neither maximised nor minimised. A drag changes it once it ends.
  bool visible = false;
  bool minimized = false;
  bool maximized = false;
  bool active = false;

  bool onScreen() const { return visible && !minimized; }
  bool operator==(const WindowState&) const = default;
};

class Host : public Owner {
public:
  virtual ~Host() = default;

  // Fills the window with `root`, whose first frame ends the splash. It is destroyed before any service is.
  virtual void embed(std::unique_ptr<QWidget> root) = 0;

  // Without this, the host shows a window that is still hidden 10 s after the start.
  virtual void cancelForceShow() = 0;

  // The link of this start and those of second starts. They wait for the first listener.
  virtual Stream<QString> incomingLinks() = 0;

  // While somebody listens, the close button only tells them; otherwise it ends the process.
  virtual Stream<std::monostate> closeRequests() = 0;

  virtual Observable<WindowState> state() const = 0;

  // What each display leaves free for windows, the primary display first.
  virtual QList<QRectF> workAreas() const = 0;

  virtual void show() = 0;  // Also restores a minimised window.
  virtual void hide() = 0;
  virtual void focus() = 0;
  virtual void maximize() = 0;  // A hidden window stays hidden.
  virtual void setBounds(QRectF bounds) = 0;
  virtual void setMinimumSize(QSize size) = 0;

  // Ends the process with exit code 0, once control is back in the event loop.
  virtual void destroy() = 0;
};

inline constexpr Provider<Host> hostProvider{"hostProvider"};

}  // namespace vesk
