#include "features/window/notifier/window_notifier.h"

#include "base/clock.h"
#include "core/logger/logger.h"
#include "core/preferences/general_preferences.h"
#include "features/connection/notifier/connection_notifier.h"
#include "platform/system_tray.h"

namespace vesk {
namespace {

constexpr Logger loggy{"WindowNotifier"};
constexpr QSize kMinimumSize{368, 568};
constexpr QMarginsF kTolerance{10, 10, 10, 10};
constexpr Duration kLongestAbort = 2s;

QString describe(QPointF point) {
  return concat(point.x(), ", ", point.y());
}

}  // namespace

WindowNotifier::WindowNotifier(Container& container)
    : m_container(container), m_host(container.get(hostProvider)) {}

Task<void> WindowNotifier::build() {
  const Finally cancelWatchdog([this] { m_host.cancelForceShow(); });
  const bool maximized = m_container.get(Preferences::windowMaximized).get();
  loggy.debug("window state. maximized: ", maximized);
  restoreBounds();
  if (maximized) {
    m_host.maximize();
    loggy.debug("restoring window to maximized state");
  }
  co_return;
}

Task<void> WindowNotifier::showOnStart() {
  if (startsHidden()) co_return loggy.debug("silent start, remain hidden accessible via tray");
  show(false);
  loggy.debug("showing app window on start");
  if (m_container.get(Preferences::windowPosition).get()) co_return;
  if (const auto saved = co_await settled(saveWindowState()); !saved) {
    loggy.warning("failed to persist initial window state", saved.error());
  }
}

void WindowNotifier::restoreBounds() {
  const QSizeF size = m_container.get(Preferences::windowSize).get().expandedTo(kMinimumSize);
  loggy.debug("window state. size: ", size.width(), " by ", size.height());
  const std::optional<QPointF> position = m_container.get(Preferences::windowPosition).get();
  const bool visible = position && checkWindowVisivility(*position, size);
  loggy.debug("window state. position: ", visible ? describe(*position) : "centered");
  loggy.debug("window state. silent start: ", startsHidden() ? "Enabled" : "Disabled");

  m_host.setMinimumSize(kMinimumSize);
  m_host.setBounds({visible ? *position : centered(size), size});
  loggy.debug(visible ? "restoring window to position: " + describe(*position)
                      : "no previous position found, centering window");
}

QPointF WindowNotifier::centered(QSizeF size) const {
  const QList<QRectF> displays = m_host.workAreas();
  if (displays.isEmpty()) {
    loggy.warning("no display to center the window on");
    return m_host.state().get().bounds.topLeft();
  }
  // A window that is larger than the display keeps its title bar in reach.
  const QSizeF spare = (displays.first().size() - size).expandedTo({0, 0});
  return displays.first().topLeft() + QPointF(spare.width(), spare.height()) / 2;
}

bool WindowNotifier::checkWindowVisivility(QPointF position, QSizeF size) const {
  return std::ranges::any_of(m_host.workAreas(), [&](const QRectF& area) {
    return !area.isEmpty() && (area + kTolerance).contains(QRectF(position, size));
  });
}

bool WindowNotifier::startsHidden() const {
  return m_container.get(Preferences::silentStart).get() && hasTray();
}

bool WindowNotifier::hasTray() const {
  return m_container.get(systemTrayProvider).isAvailable();
}

void WindowNotifier::followWindowEvents() {
  m_host.state().listen(this, [this](const WindowState& before, const WindowState& now) {
    if (now.bounds != before.bounds || now.maximized != before.maximized) saveWindowState();
  });
  m_host.closeRequests().listen(this, [this](std::monostate) {
    if (hasTray()) return hide();
    exit();
  });
}

void WindowNotifier::show(bool focus) {
  loggy.debug("showing main window (focus: ", focus, ")");
  m_host.show();
  if (focus) m_host.focus();
}

Task<void> WindowNotifier::saveWindowState() {
  const WindowState window = m_host.state().get();
  const Task<void> flag = m_container.get(Preferences::windowMaximized).update(window.maximized);
  if (window.maximized) return flag;
  const Task<void> size = m_container.get(Preferences::windowSize).update(window.bounds.size());
  return whenAll(flag, size, m_container.get(Preferences::windowPosition).update(window.bounds.topLeft()));
}

Task<void> WindowNotifier::exit() {
  if (std::exchange(m_exiting, true)) co_return;
  if (const auto saved = co_await settled(saveWindowState()); !saved) {
    loggy.warning("failed to save window state on exit", saved.error());
  }
  const Task<void> abort = m_container.get(connectionNotifierProvider).abortConnection();
  if (const auto aborted = co_await settled(m_container.get(clockProvider).withTimeout(abort, kLongestAbort));
      !aborted) {
    loggy.warning("error aborting connection on quit", aborted.error());
  }
  m_container.get(systemTrayProvider).remove();
  m_host.destroy();
}

}  // namespace vesk
