/*
 * Gathers the fallback links, packs them into a "data:" address that can be imported like a
 * subscription, and activates the resulting profile. adoptFallbackProfile() finds that profile by
 * its address, so it has to be stored first.
 */
#include "features/profile/data/fallback_profile.h"

#include "core/deployment/deployment.h"
#include "core/preferences/preference_store.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/profile/data/profile_repository.h"

namespace vesk {

Task<FallbackNodes> FallbackNodes::collect(Container& container) {
  co_await container.get(endpointDiscoveryProvider).awaitEndpointsRefresh();
  QStringList links = container.get(recoveryRoutesProvider).dynamicBootstrapNodes() +
                      container.get(deploymentProvider).builtinFallbackNodes;
  // Keeps the first of equal links, so the dynamic nodes stay ahead of the built-in ones.
  links.removeDuplicates();
  co_return {links};
}

QString FallbackNodes::subscriptionUrl() const {
  return "data:application/octet-stream;base64," + links.join('\n').toUtf8().toBase64();
}

// The address is taken by value because it is used after a co_await, when a caller's temporary
// could be gone.
Task<std::optional<QString>> adoptFallbackProfile(Container& container, QString url) {
  ProfileRepository& repository = container.get(profileRepositoryProvider);
  const QList<ProfileEntity> profiles = co_await repository.allOrNone();
  const auto fallback = findSubscription(profiles, url);
  // An active bootstrap profile does not count, so a newer fallback may replace it.
  const bool anotherIsActive = std::ranges::any_of(
      profiles, [](const auto& profile) { return profile.active && !isBootstrapProfile(profile); });

  const bool activated = fallback && !anotherIsActive && co_await repository.setAsActive(fallback->id);
  co_await container.get(sharedPreferencesProvider).setBool(kBootstrapImportedKey, true);
  co_return activated ? std::optional(fallback->id) : std::nullopt;
}

}  // namespace vesk
