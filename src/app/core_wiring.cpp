#include "app/core_wiring.h"

#include "core/http_client/routed_http_client.h"
#include "features/control_plane/data/client_events.h"
#include "features/transport_policy/policy_handshake.h"
#include "kestrincore/options/config_options.h"

namespace vesk {

void connectCore(Container& container) {
  CoreHooks& hooks = container.get(coreHooksProvider);
  hooks.handshake = &container.get(policyHandshakeProvider);
  hooks.reportClientEvent = [&container](const QString& event, const Json& detail) {
    container.get(clientEventsProvider).reportClientEvent({event, detail});
  };

  RoutedHttpClient& http = container.get(httpClientProvider);
  const Observable<int> mixedPort = container.get(ConfigOptions::mixedPort).value();
  http.setProxyPort(mixedPort.get());
  mixedPort.listen(http, [&http](int port) { http.setProxyPort(port); });
}

}  // namespace vesk
