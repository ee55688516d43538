// Other proxy tools leave a system proxy behind, and browsers then fail in ways that look like a bad node.
#pragma once

#include "platform/system_proxy.h"

namespace vesk {

// At least one of the two is present.
struct ResidualProxy {
  std::optional<QString> pacUrl;
  std::optional<QString> localProxy;  // "host:port", as written.

  bool operator==(const ResidualProxy&) const = default;
};

class SystemProxyHygiene {
public:
  // `ownPort` is the mixed port while the core itself sets the system proxy, and none otherwise.
  SystemProxyHygiene(SystemProxySettings& settings, std::optional<int> ownPort)
      : m_settings(settings), m_ownPort(ownPort) {}

  std::optional<ResidualProxy> detect() const;

  // Removes what detect() finds, and nothing else. Gives the settings as they were; none when a write failed.
  std::optional<WinProxyState> clean();
  void restore(const WinProxyState& backup);

  // For a client that is about to end: switches off a proxy on this machine, and leaves any other setting
  // alone.
  void clearLoopbackProxy();

private:
  std::optional<QString> localEntry(const WinProxyState& state) const;
  bool write(const WinProxyState& state);

  SystemProxySettings& m_settings;
  std::optional<int> m_ownPort;
};

}  // namespace vesk
