// Keeps the tray's icon, tooltip and menu on the connection's state, and acts on what is clicked there.
#pragma once

#include "features/connection/model/connection_status.h"
#include "platform/system_tray.h"

namespace vesk {

struct TrayContent {
  // `delay` is the active node's, in milliseconds.
  static TrayContent of(const ConnectionStatus& status, int delay, bool systemIsDark);

  bool operator==(const TrayContent&) const = default;

  TrayIcon icon = TrayIcon::dark;
  QString toolTip;
  QList<TrayMenuItem> menu;
};

class SystemTrayNotifier : public Owner {
public:
  explicit SystemTrayNotifier(Container& container);

private:
  TrayContent currentContent() const;
  void show(const TrayContent& content);
  void onTrayMenuItemClick(const QString& key);

  Container& m_container;
  SystemTray& m_tray;
  std::optional<TrayContent> m_shown;
};

inline constexpr Provider<SystemTrayNotifier> systemTrayNotifierProvider{"systemTrayNotifierProvider"};

}  // namespace vesk
