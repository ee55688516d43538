#include "app/app_lifecycle.h"

#include "core/logger/logger.h"
#include "features/auth/data/account_events.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/control_plane/data/pool_probes.h"
#include "features/control_plane/data/subscription_hosts.h"
#include "features/healing/notifier/egress_check.h"
#include "features/nodes/data/node_list_snapshot.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/profiles_update_notifier.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "kestrincore/kestrin_core_service.h"
#include "platform/host.h"

namespace vesk {
namespace {

constexpr Logger loggy{"App"};
constexpr Duration kRefreshPeriod = 600s;

AppLifecycleState lifecycleOf(const WindowState& window) {
  if (!window.onScreen()) return AppLifecycleState::hidden;
  return window.active ? AppLifecycleState::resumed : AppLifecycleState::inactive;
}

}  // namespace

AppLifecycle::AppLifecycle(Container& container)
    : m_container(container), m_refreshTimer(this, container.get(clockProvider)) {
  m_refreshTimer.repeat(kRefreshPeriod,
                        [this] { m_container.get(userStatusEventsProvider).notifyRefresh(); });
  const auto state = container.get(hostProvider).state().map(lifecycleOf);
  state.listen(this, [this](AppLifecycleState now) { enter(now); });
  enter(state.get());
}

void AppLifecycle::enter(AppLifecycleState state) {
  loggy.info("current app state: ", state);
  if (state == AppLifecycleState::resumed) onResume();
}

// Nothing is waited for: each step has its own throttle, and deals with its own failure.
void AppLifecycle::onResume() {
  m_container.get(kestrinCoreServiceProvider).init();
  m_container.get(userStatusEventsProvider).notifyRefresh();
  m_container.get(pendingOrderWatcherProvider).checkPendingSilently();
  m_container.get(egressCheckProvider).recheckEgress();
  settled(m_container.get(foregroundProfilesUpdateNotifierProvider).nudge());

  PoolProbes& probes = m_container.get(poolProbesProvider);
  probes.probeSubPoolRoutinely(m_container.get(subscriptionHostsProvider).subscriptionPolicy().knownHosts());
  probes.probeSniPoolRoutinely();

  reportNodeListSnapshotOnResume(m_container, m_container.get(proxiesOverviewNotifierProvider).group().get(),
                                 m_container.get(activeProfileProvider).profile().get());
}

}  // namespace vesk
