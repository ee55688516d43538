#include "features/stats/stats_notifier.h"

#include "base/throttle.h"
#include "features/connection/model/connection_status.h"
#include "features/stats/stats_repository.h"

namespace vesk {
namespace {

constexpr Duration kDisposeDelay = 10s;
constexpr Duration kWindow = 500ms;

}  // namespace

StatsNotifier::StatsNotifier(Container& container)
    : m_container(container),
      m_demand(this, container.get(clockProvider), kDisposeDelay,
               [this](const Lifetime& run) { followConnection(run); }) {}

Observable<SystemInfo> StatsNotifier::use(const Lifetime& user) {
  m_demand.useWhile(user);
  return m_stats;
}

void StatsNotifier::followConnection(const Lifetime& run) {
  m_subscription.emplace(run);
  const State<bool>& running = m_container.get(serviceRunningProvider);
  running.listen(run, [this](bool now) { followCore(now); });
  followCore(untracked([&] { return running.get(); }));
}

void StatsNotifier::followCore(bool running) {
  m_subscription->renewLife();
  m_stats.set({});
  if (!running) return;
  throttled(m_container.get(statsRepositoryProvider).watchStats(), m_container.get(clockProvider), kWindow)
      .listen(*m_subscription, [this](const auto& stats) { m_stats.set(stats.value_or(SystemInfo())); });
}

}  // namespace vesk
