// The user's system proxy settings, which browsers follow.
#pragma once

#include "base/container.h"

namespace vesk {

// A value that is missing or cannot be read is none.
struct WinProxyState {
  std::optional<quint32> proxyEnable;
  std::optional<QString> proxyServer;
  std::optional<QString> autoConfigUrl;

  bool operator==(const WinProxyState&) const = default;
};

class SystemProxySettings {
public:
  virtual ~SystemProxySettings() = default;

  virtual WinProxyState read() const = 0;

  // A text that is none is deleted; a switch that is none stays as it is. False when any write failed.
  virtual bool write(const WinProxyState& state) = 0;

  // Makes running programs read the settings again.
  virtual bool announceChange() = 0;
};

extern const Provider<SystemProxySettings> systemProxySettingsProvider;

}  // namespace vesk
