#include "app/core_wiring.h"

#include "features/control_plane/data/client_events.h"
#include "features/transport_policy/policy_handshake.h"

namespace vesk {

void connectCore(Container& container) {
  CoreHooks& hooks = container.get(coreHooksProvider);
  hooks.handshake = &container.get(policyHandshakeProvider);
  hooks.reportClientEvent = [&container](const QString& event, const Json& detail) {
    container.get(clientEventsProvider).reportClientEvent({event, detail});
  };
}

}  // namespace vesk
