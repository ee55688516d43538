#include "features/control_plane/data/service_api.h"

#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/origins.h"
#include "features/control_plane/data/recovery_routes.h"

namespace vesk {

ServiceApi::ServiceApi(Container& container)
    : m_failover(container.get(failoverProvider)),
      m_origins(container.get(originsProvider)),
      m_discovery(container.get(endpointDiscoveryProvider)),
      m_recovery(container.get(recoveryHookProvider)),
      m_recoveryRoutes(container.get(recoveryRoutesProvider)) {}

Task<ApiResponse> ServiceApi::getWithFallback(ApiRequest request) {
  const auto read = [this, request] { return m_failover.race("GET", request); };
  const ApiResponse first = co_await read();
  if (isConclusive(first) || currentRecoverySession()) co_return first;

  co_await m_discovery.refreshEndpoints();
  const ApiResponse second = co_await read();
  if (isConclusive(second) || !m_recovery.canRecover()) co_return second;
  co_return (co_await settled(m_recovery.run(read))).value_or(second);
}

Task<ApiResponse> ServiceApi::postWithFallback(ApiRequest request) {
  const QStringList tried = m_origins.orderedUrls();
  const ApiResponse first = co_await m_failover.postInTurn(tried, request);
  if (isConclusive(first) || currentRecoverySession()) co_return first;

  co_await m_discovery.refreshEndpoints();
  QStringList untried = m_origins.orderedUrls();
  untried.removeIf([&](const QString& origin) { return tried.contains(origin); });
  const ApiResponse second = co_await m_failover.postInTurn(untried, request);
  co_return second ? second : first;
}

Task<ApiResponse> ServiceApi::postHedged(ApiRequest request) {
  const ApiResponse first = co_await m_failover.race("POST", request);
  if (isConclusive(first) || currentRecoverySession()) co_return first;

  co_await m_discovery.refreshEndpoints();
  co_return co_await m_failover.race("POST", request);
}

Task<bool> ServiceApi::findOrdinaryRoute() {
  if (co_await m_failover.probeRecoveryRoute()) co_return true;
  co_return co_await m_discovery.tryChannels();
}

Task<bool> ServiceApi::refreshMovesRecoveryOrigins() {
  const auto before = m_recoveryRoutes.controlRecoveryConfig();
  co_await m_discovery.tryChannels();
  const auto after = m_recoveryRoutes.controlRecoveryConfig();
  co_return before&& after && before->origins != after->origins;
}

}  // namespace vesk
