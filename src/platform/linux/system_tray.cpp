#include "platform/system_tray.h"

namespace vesk {
namespace {

// Linux desktops have no tray in common, so the client does without one there.
class NoTray : public SystemTray {
public:
  bool isAvailable() const override { return false; }
  void setIcon(TrayIcon) override {}
  void setToolTip(const QString&) override {}
  void setMenu(const QList<TrayMenuItem>&) override {}
  void popUpContextMenu() override {}
  void remove() override {}
};

}  // namespace

constinit const Provider<SystemTray> systemTrayProvider{"systemTrayProvider",
                                                        implementedBy<SystemTray, NoTray>};

}  // namespace vesk
