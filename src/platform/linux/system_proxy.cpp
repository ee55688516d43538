// Linux has no one system proxy. This keeps what it is given, and changes nothing outside the process.
#include "platform/system_proxy.h"

namespace vesk {
namespace {

class RememberedSettings : public SystemProxySettings {
public:
  WinProxyState read() const override { return m_state; }
  bool announceChange() override { return true; }

  bool write(const WinProxyState& state) override {
    m_state = {state.proxyEnable ? state.proxyEnable : m_state.proxyEnable, state.proxyServer,
               state.autoConfigUrl};
    return true;
  }

private:
  WinProxyState m_state;
};

}  // namespace

constinit const Provider<SystemProxySettings> systemProxySettingsProvider{
    "systemProxySettingsProvider", implementedBy<SystemProxySettings, RememberedSettings>};

}  // namespace vesk
