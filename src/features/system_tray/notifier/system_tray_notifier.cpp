#include "features/system_tray/notifier/system_tray_notifier.h"

#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "features/window/notifier/window_notifier.h"
#include "platform/system_theme.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;

constexpr Logger loggy{"SystemTrayNotifier"};
constexpr char kShow[] = "show";
constexpr char kToggleConnection[] = "toggle_connection";
constexpr char kQuit[] = "quit";

TrayIcon iconOf(Kind kind, bool systemIsDark) {
  if (kind == Kind::disconnected) return systemIsDark ? TrayIcon::light : TrayIcon::dark;
  return kind == Kind::connected ? TrayIcon::connected : TrayIcon::switching;
}

TrayMenuItem connectionItem(const ConnectionStatus& status) {
  if (status.kind == Kind::disconnected) return {kToggleConnection, t().connection.connect};
  if (status.kind == Kind::connected) return {kToggleConnection, t().connection.disconnect};
  return {kToggleConnection, status.present(t()), false};
}

}  // namespace

TrayContent TrayContent::of(const ConnectionStatus& status, int delay, bool systemIsDark) {
  QString toolTip = "Vesk - " + status.present(t());
  if (status.kind == Kind::connected)
    toolTip += " : " + (delay > 0 && delay < kTimedOutDelay ? concat(delay, "ms") : "…");
  return {iconOf(status.kind, systemIsDark),
          toolTip,
          {{kShow, serviceTextOr("trayShow", "显示 Vesk")},
           {},
           connectionItem(status),
           {},
           {kQuit, serviceTextOr("trayQuit", "退出 Vesk")}}};
}

SystemTrayNotifier::SystemTrayNotifier(Container& container)
    : m_container(container), m_tray(container.get(systemTrayProvider)) {
  m_tray.leftClicks.listen(this, [this] {
    loggy.debug("tray icon clicked (left), showing main window");
    m_container.get(windowNotifierProvider).show();
  });
  m_tray.rightClicks.listen(this, [this] {
    loggy.debug("tray icon clicked (right), popping up context menu");
    m_tray.popUpContextMenu();
  });
  m_tray.chosenItems.listen(this, [this](const QString& key) { onTrayMenuItemClick(key); });
  watch(this, [this] { show(currentContent()); });
}

TrayContent SystemTrayNotifier::currentContent() const {
  const ConnectionStatus status = m_container.get(connectionNotifierProvider).state().get().valueOr({});
  const int delay = m_container.get(activeProxyNotifierProvider).state().get().valueOr({}).urlTestDelay;
  return TrayContent::of(status, delay, m_container.get(systemThemeProvider).isDark.get());
}

void SystemTrayNotifier::show(const TrayContent& content) {
  if (!m_shown || m_shown->icon != content.icon) m_tray.setIcon(content.icon);
  if (!m_shown || m_shown->toolTip != content.toolTip) m_tray.setToolTip(content.toolTip);
  if (!m_shown || m_shown->menu != content.menu) m_tray.setMenu(content.menu);
  m_shown = content;
}

void SystemTrayNotifier::onTrayMenuItemClick(const QString& key) {
  if (key == kShow) {
    loggy.debug("tray menu 'show' clicked, restoring main window");
    m_container.get(windowNotifierProvider).show();
  } else if (key == kToggleConnection) {
    loggy.debug("tray menu 'toggle_connection' clicked");
    m_container.get(connectionNotifierProvider).toggleConnection();
  } else if (key == kQuit) {
    loggy.debug("tray menu 'quit' clicked, exiting cleanly");
    m_container.get(windowNotifierProvider).exit();
  }
}

}  // namespace vesk
