#include "features/settings/notifier/routing_mode.h"

#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

Task<void> reconnectSilently(Container& container) {
  const auto profile = co_await container.get(activeProfileProvider).future();
  co_await container.get(connectionNotifierProvider).reconnect(profile, {.silent = true});
}

}  // namespace

Observable<bool> isSmartRouting(Container& container) {
  return container.get(ConfigOptions::region).value().map([](Region region) {
    return region != Region::other;
  });
}

Task<void> changeRouting(Container& container, bool smart) {
  co_await container.get(ConfigOptions::region).update(smart ? Region::cn : Region::other);
  co_await container.get(ConfigOptions::directDnsAddress).reset();
  co_await settled(reconnectSilently(container));
}

}  // namespace vesk
