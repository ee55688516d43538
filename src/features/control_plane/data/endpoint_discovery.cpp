#include "features/control_plane/data/endpoint_discovery.h"

#include "base/lists.h"
#include "core/deployment/deployment.h"
#include "core/network/signed_config.h"
#include "core/recovery/recovery_hook.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/dns_answer.h"
#include "features/control_plane/data/failover.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/control_plane/data/verified_endpoints.h"

namespace vesk {
namespace {

// The body of a 200, and nothing for any other outcome.
Task<QByteArray> fetch(ControlPlaneHttp& http, QString url, HttpHeaders headers = {}) {
  const auto answer = co_await settled(http.endpointRequest("GET", QUrl(url), {headers}));
  co_return answer && answer->status == 200 ? answer->body : QByteArray();
}

}  // namespace

EndpointDiscovery::EndpointDiscovery(Container& container)
    : m_container(container),
      m_deployment(container.get(deploymentProvider)),
      m_failover(container.get(failoverProvider)) {}

Task<void> EndpointDiscovery::refreshEndpoints() {
  return m_refresh.run([this] { return runRefresh(); });
}

Task<void> EndpointDiscovery::awaitEndpointsRefresh() {
  if (!m_fresh) co_await whenAny(refreshEndpoints(), m_container.get(clockProvider).delay(5s));
}

Task<void> EndpointDiscovery::runRefresh() {
  m_fresh = co_await tryChannels();
  RecoveryHook& recovery = m_container.get(recoveryHookProvider);
  if (!m_fresh && recovery.canRecover()) co_await settled(recovery.run([this] { return tryChannels(); }));
}

Task<bool> EndpointDiscovery::tryChannels() {
  if (co_await tryApi()) co_return m_fresh = true;
  // A recovery node leads to the service and nowhere else.
  if (currentRecoverySession() && m_container.get(recoveryRoutesProvider).controlRecoveryConfig())
    co_return false;
  if (co_await tryMirrors()) co_return m_fresh = true;
  if (co_await tryResolvers()) co_return m_fresh = true;

  m_container.get(clientEventsProvider).reportApiFail("endpoints_recover", "all_channels_down", {}, 1h);
  co_return false;
}

Task<bool> EndpointDiscovery::tryApi() {
  const ApiResponse answer = co_await m_failover.race("GET", {.path = "/api/app/endpoints", .timeout = 6s});
  if (!hasStatus(answer, 200)) co_return false;
  co_return co_await acceptReachableConfig(openSignedConfig(answer->body, m_deployment.documentKeys));
}

Task<bool> EndpointDiscovery::tryMirrors() {
  for (const QString& url : m_deployment.documentMirrors) {
    const QByteArray document = co_await fetch(m_container.get(controlPlaneHttpProvider), url);
    if (co_await acceptReachableConfig(openSignedConfig(document, m_deployment.documentKeys))) co_return true;
  }
  co_return false;
}

Task<bool> EndpointDiscovery::tryResolvers() {
  const HttpHeaders headers{{"accept", "application/dns-json"}};
  for (const QString& url : dynamicDohUrls()) {
    const QByteArray answer = co_await fetch(m_container.get(controlPlaneHttpProvider), url, headers);
    for (const QString& record : txtRecords(answer)) {
      if (co_await acceptReachableConfig(openCompactConfig(record, m_deployment.documentKeys)))
        co_return true;
    }
  }
  co_return false;
}

Task<bool> EndpointDiscovery::acceptReachableConfig(std::optional<Json> payload) {
  if (!payload) co_return false;
  const auto outcome = co_await m_container.get(verifiedEndpointsProvider).cacheVerifiedEndpoints(*payload);
  if (outcome == DocumentOutcome::rejected) co_return false;
  co_return co_await m_failover.probeRecoveryRoute();
}

QStringList EndpointDiscovery::dynamicDohUrls() const {
  const Json stored = storedJson(m_container.get(sharedPreferencesProvider), kDohUrlsKey);
  return withMissingAppended(textsIn(stored, "https://"), m_deployment.documentResolvers);
}

}  // namespace vesk
