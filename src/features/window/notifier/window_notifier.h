// The main window: restores and remembers its place, hides it on close, and ends the client.
#pragma once

#include "platform/host.h"

namespace vesk {

class WindowNotifier : public Owner {
public:
  explicit WindowNotifier(Container& container);

  // Once, at start-up: puts the window where it was. Cancels the host's force-show timer, also when it fails.
  Task<void> build();
  // Then, once the start-up has said whether it starts silently: shows the window, or keeps it hidden.
  Task<void> showOnStart();

  // From now on every move and resize is saved, and the close button hides the window.
  void followWindowEvents();

  void show(bool focus = true);
  void hide() { m_host.hide(); }
  Task<void> saveWindowState();
  Task<void> exit();

  // Whether the window would lie on one display, give or take its invisible borders.
  bool checkWindowVisivility(QPointF position, QSizeF size) const;

  // A silent start, unless there is no tray to bring the window back.
  bool startsHidden() const;

private:
  void restoreBounds();
  QPointF centered(QSizeF size) const;
  bool hasTray() const;

  Container& m_container;
  Host& m_host;
  bool m_exiting = false;
};

inline constexpr Provider<WindowNotifier> windowNotifierProvider{"windowNotifierProvider"};

}  // namespace vesk
