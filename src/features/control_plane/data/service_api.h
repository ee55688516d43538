// How every operation reaches the service: over the origins, then over newly discovered ones, and for reads
// and changes of session at last through the core.
#pragma once

#include "core/recovery/recovery_hook.h"
#include "features/control_plane/data/failover.h"

namespace vesk {

class EndpointDiscovery;
class RecoveryRoutes;

class ServiceApi : public Owner {
public:
  explicit ServiceApi(Container& container);

  // None of the three throws; the answer is absent when no origin gave one.
  Task<ApiResponse> getWithFallback(ApiRequest request);
  // Sends the write to each origin at most once, one after the other.
  Task<ApiResponse> postWithFallback(ApiRequest request);
  // Races the origins, so several may receive the write. For sign-in only.
  Task<ApiResponse> postHedged(ApiRequest request);

  Task<bool> isApiReachable(Duration timeout = 6s) { return m_failover.probeRecoveryRoute(timeout); }

  // Runs an operation that switches sessions, once there is a route for it. Throws RecoveryUnavailable when
  // there is none. The operation must not capture locals by reference.
  template <class Operation>
  std::invoke_result_t<Operation&> controlOperation(Operation operation) {
    using Started = std::optional<std::invoke_result_t<Operation&>>;
    if (!m_recovery.canRecover() || co_await findOrdinaryRoute()) co_return co_await operation();

    const Started started = co_await m_recovery.run([this, operation]() mutable -> Task<Started> {
      if (co_await refreshMovesRecoveryOrigins()) co_return std::nullopt;
      const auto task = operation();
      co_await task;
      co_return task;
    });
    co_return co_await (started ? *started : m_recovery.run(operation));
  }

private:
  Task<bool> findOrdinaryRoute();
  // A session serves only the origins that it was opened for.
  Task<bool> refreshMovesRecoveryOrigins();

  Failover& m_failover;
  Origins& m_origins;
  EndpointDiscovery& m_discovery;
  RecoveryHook& m_recovery;
  const RecoveryRoutes& m_recoveryRoutes;
};

inline constexpr Provider<ServiceApi> serviceApiProvider{"serviceApiProvider"};

}  // namespace vesk
