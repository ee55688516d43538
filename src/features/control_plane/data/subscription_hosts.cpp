#include "features/control_plane/data/subscription_hosts.h"

#include "core/deployment/deployment.h"
#include "core/logger/logger.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/origins.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr Logger loggy{"SubscriptionHosts"};

}  // namespace

EndpointPolicy SubscriptionHosts::subscriptionPolicy() const {
  const PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  return {m_container.get(originsProvider).ordinaryEndpoints(),
          store.getLoose<QStringList>(kKnownSubscriptionHostsKey).value_or(QStringList()),
          textsIn(storedJson(store, kSubDomainsKey)) + m_container.get(deploymentProvider).subscriptionHosts};
}

Task<bool> SubscriptionHosts::subscriptionAttempts(QString url, std::function<Task<bool>(QString)> tryUrl) {
  const EndpointPolicy policy = subscriptionPolicy();
  const QStringList known = policy.candidates(url);
  for (const QString& candidate : known) {
    if (co_await tryUrl(candidate)) co_return true;
  }
  if (!policy.owns(url)) co_return false;

  co_await m_container.get(endpointDiscoveryProvider).refreshEndpoints();
  for (const QString& candidate : subscriptionPolicy().candidates(url)) {
    if (known.contains(candidate)) continue;
    if (co_await tryUrl(candidate)) co_return true;
  }
  co_return false;
}

Task<void> SubscriptionHosts::configureCoreEndpointPolicy(QString directory) {
  m_directory = std::move(directory);
  return syncCoreEndpointPolicy();
}

Task<void> SubscriptionHosts::syncCoreEndpointPolicy() {
  if (!m_directory) co_return;
  const auto write = [policy = subscriptionPolicy(), directory = *m_directory] {
    policy.writeSnapshot(directory);
  };
  if (!co_await settled(m_writer.run(write))) loggy.debug("[Endpoints] core policy snapshot write failed");
}

}  // namespace vesk
