#include "app/recovery_wiring.h"

#include "core/recovery/independent_recovery.h"
#include "core/recovery/recovery_hook.h"
#include "features/control_plane/data/failover.h"
#include "features/control_plane/data/recovery_routes.h"
#include "kestrincore/grpc_recovery_session.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {
namespace {

Task<CoreClient> clientOnceReady(Container& container, Task<void> coreTask) {
  co_await coreTask;
  co_return container.get(kestrinCoreServiceProvider).coreInterface().client();
}

}  // namespace

void registerRecovery(Container& container, const Task<void>& coreTask) {
  Clock& clock = container.get(clockProvider);
  RecoveryRoutes& routes = container.get(recoveryRoutesProvider);
  const auto client = [&container, coreTask] { return clientOnceReady(container, coreTask); };
  const IndependentRecovery::Operations operations{
      .candidates = [&routes] { return routes.recoveryCandidates(); },
      .createSession =
          [&clock, client](const QString& node, Duration limit) {
            return std::make_shared<GrpcRecoverySession>(clock, client, node, limit);
          },
      .probe = [&container] { return container.get(failoverProvider).probeRecoveryRoute(); },
      .remember = [&routes](const QString& node) { routes.rememberRecoveryNode(node); },
  };
  const auto recovery = std::make_shared<IndependentRecovery>(&container, clock, operations);
  container.get(recoveryHookProvider).registerRunner([recovery](IndependentRecovery::Work work) {
    return recovery->run(std::move(work));
  });
}

}  // namespace vesk
