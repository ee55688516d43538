// The client's icon in the system's notification area, with its tooltip and menu.
#pragma once

#include <QList>

#include "base/container.h"
#include "base/stream.h"

namespace vesk {

enum class TrayIcon { light, dark, connected, switching };

struct TrayMenuItem {
  QString key;  // Empty for a separator.
  QString label;
  bool enabled = true;

  bool operator==(const TrayMenuItem&) const = default;
};

class SystemTray : public Owner {
public:
  virtual ~SystemTray() = default;

  // Without a tray, nothing would bring a hidden window back.
  virtual bool isAvailable() const = 0;

  virtual void setIcon(TrayIcon icon) = 0;  // The first call makes the icon appear.
  virtual void setToolTip(const QString& text) = 0;
  virtual void setMenu(const QList<TrayMenuItem>& items) = 0;
  virtual void popUpContextMenu() = 0;
  virtual void remove() = 0;  // For good.

  Subject<> leftClicks;
  Subject<> rightClicks;
  Subject<QString> chosenItems;  // By key.
};

extern const Provider<SystemTray> systemTrayProvider;

}  // namespace vesk
