// Everything of the operating system that the whole client touches, as records that a test reads and drives.
#pragma once

#include "platform/launch_at_login.h"
#include "platform/protocol_handler.h"
#include "platform/system_theme.h"
#include "platform/system_tray.h"
#include "support/fake_host.h"

namespace vesk {

// Keeps the last value of each setter for a test to read.
struct FakeTray final : SystemTray {
  bool isAvailable() const override { return available; }
  void setIcon(TrayIcon value) override { icon = value; }
  void setToolTip(const QString& text) override { toolTip = text; }
  void setMenu(const QList<TrayMenuItem>& items) override { menu = items; }
  void popUpContextMenu() override { menuIsOpen = true; }
  // Clears the icon alone, so an empty `icon` means that none was set or that it was removed. The
  // tool tip and the menu keep their last values.
  void remove() override { icon.reset(); }

  bool available = true;
  std::optional<TrayIcon> icon;
  QString toolTip;
  QList<TrayMenuItem> menu;
  bool menuIsOpen = false;
};

// Holds one switch for all entries: the LoginEntry passed in is ignored.
struct FakeLaunchAtLogin final : LaunchAtLogin {
  bool isEnabled(const LoginEntry&) const override { return enabled; }

  void setEnabled(const LoginEntry&, bool value) override {
    // Thrown before the assignment, so a refused change leaves `enabled` as it was.
    if (refuses) throw StateError("Access is denied");
    enabled = value;
  }

  Task<void> runTaskScheduler(QStringList arguments) override {
    // One string for each run, with the arguments joined by spaces. The run succeeds at once, even
    // when `refuses` is set.
    schedulerRuns.append(arguments.join(' '));
    return readyTask();
  }

  bool enabled = false;
  bool refuses = false;
  QStringList schedulerRuns;
};

// Make it before the container's first use.
struct FakeSystem {
  // The container and this struct share the same objects, so a test sees through `host`, `tray`
  // and `login` what the client did to them. The members below have their initial values before
  // this body runs, so no null pointer is handed over.
  explicit FakeSystem(Container& container) {
    container.override(hostProvider, host);
    container.override(systemTrayProvider, tray);
    container.override(launchAtLoginProvider, login);
    container.override(systemThemeProvider, theme);
    container.override(protocolHandlerProvider, std::make_shared<ProtocolHandler>());
  }

  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<FakeTray> tray = std::make_shared<FakeTray>();
  std::shared_ptr<FakeLaunchAtLogin> login = std::make_shared<FakeLaunchAtLogin>();
  std::shared_ptr<SystemTheme> theme = std::make_shared<SystemTheme>();
};

}  // namespace vesk
