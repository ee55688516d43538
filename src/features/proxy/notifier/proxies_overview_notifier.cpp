#include "features/proxy/notifier/proxies_overview_notifier.h"

#include "core/haptic/haptic_service.h"
#include "core/logger/logger.h"
#include "features/connection/model/connection_status.h"
#include "features/profile/notifier/active_profile.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProxiesOverviewNotifier"};
constexpr Duration kDisposeDelay = 15s;
constexpr Duration kProbeTick = 100ms;

}  // namespace

ProxiesOverviewNotifier::ProxiesOverviewNotifier(Container& container)
    : m_container(container),
      m_clock(container.get(clockProvider)),
      m_demand(this, m_clock, kDisposeDelay, [this](const Lifetime& run) { followInputs(run); }) {}

Observable<AsyncValue<ProxiesOverviewNotifier::Group>> ProxiesOverviewNotifier::use(const Lifetime& user) {
  untracked([&] { m_demand.useWhile(user); });
  return [this] { return state(); };
}

AsyncValue<ProxiesOverviewNotifier::Group> ProxiesOverviewNotifier::state() const {
  if (m_load.get().hasError()) return AsyncValue<Group>::failed(m_load.get().error());
  return m_load.get().isLoading() ? AsyncValue<Group>() : AsyncValue<Group>(m_group.get());
}

void ProxiesOverviewNotifier::followInputs(const Lifetime& run) {
  const NodeListFeed::Target target{
      .shown = [this] { return m_group.get(); },
      .show = [this](const Group& group) { show(group); },
      .fail = [this](const ErrorPtr& error) { m_load.set(AsyncValue<std::monostate>::failed(error)); },
  };
  const auto restarts = m_container.get(coreRestartSignalProvider).value();
  const auto sort = m_container.get(proxiesSortNotifierProvider).value();
  const auto profile = m_container.get(activeProfileProvider).state();
  const State<bool> serviceRunning = m_container.get(serviceRunningProvider);

  watch(run, [=, this] {
    restarts.get();
    sort.get();
    profile.get();
    const bool running = serviceRunning.get();
    unfreezeSort();
    untracked([&] { m_feed.emplace(run, m_container, target).start(running); });
  });
  run.onEnd([group = m_group, load = m_load] {
    load.set({});
    group.set(std::nullopt);
  });
}

void ProxiesOverviewNotifier::show(const Group& group) {
  if (!group) {
    m_group.set(std::nullopt);
  } else if (m_frozenOrder) {
    m_group.set(mergeIntoFrozenOrder(*group, *m_frozenOrder));
  } else {
    m_group.set(sortOutbounds(*group, m_container.get(proxiesSortNotifierProvider).get()));
  }
  m_load.set(std::monostate());
}

void ProxiesOverviewNotifier::showSelection(const QString& tag) {
  if (m_group.get()) m_group.set(withSelection(*m_group.get(), tag));
}

void ProxiesOverviewNotifier::showDelays(const QHash<QString, int>& delays) {
  Group group = m_group.get();
  if (!group) return;
  for (OutboundInfo& item : group->items) {
    if (!delays.contains(item.tag)) continue;
    item.urlTestDelay = delays[item.tag];
    item.urlTestTime = m_clock.now();
  }
  m_group.set(group);
}

Task<bool> ProxiesOverviewNotifier::changeProxy(QString groupTag, QString outboundTag,
                                                bool rememberManualPick) {
  loggy.debug("changing proxy, group: [", groupTag, "] - outbound: [", outboundTag, "]");
  const Group before = m_group.get();
  if (!before) co_return false;
  m_frozenOrder.emplace();
  for (const OutboundInfo& item : before->items) m_frozenOrder->append(item.tag);

  const auto node = findOutbound(*before, outboundTag);
  const auto remember = [&] {
    if (node && rememberManualPick) m_container.get(manualNodePickStoreProvider).remember(*node);
  };
  if (node) showSelection(outboundTag);
  remember();
  m_container.get(hapticServiceProvider).lightImpact();
  if (!m_container.get(serviceRunningProvider).get()) {
    m_container.get(proxiesCacheProvider).save(*m_group.get());
    co_return true;
  }

  const auto selected = co_await m_container.get(proxyRepositoryProvider).selectProxy(groupTag, outboundTag);
  if (selected) {
    remember();
    co_return true;
  }
  loggy.warning("error selecting outbound, rolling back", std::make_exception_ptr(selected.error()));
  showSelection(before->selected);
  unfreezeSort();
  co_return false;
}

Task<void> ProxiesOverviewNotifier::urlTest() {
  loggy.debug("testing group: [", kSelectorTag, "]");
  if (!m_load.get().hasValue()) co_return;
  m_container.get(hapticServiceProvider).lightImpact();
  if (const auto tested = co_await m_container.get(proxyRepositoryProvider).urlTest(kSelectorTag); !tested) {
    loggy.error("error testing group", std::make_exception_ptr(tested.error()));
    throw tested.error();
  }
  unfreezeSort();
}

Task<void> ProxiesOverviewNotifier::directProbe() {
  loggy.debug("directProbe: concurrent TCP probe (streaming updates)");
  if (!m_group.get()) co_return;
  m_container.get(hapticServiceProvider).lightImpact();

  QHash<QString, int> unshown;
  Timer tick(this, m_clock);
  tick.repeat(kProbeTick, [&] {
    if (!unshown.isEmpty()) showDelays(std::exchange(unshown, {}));
  });
  const ProbeReport report = co_await probeNodes(
      m_clock, m_group.get()->items, [&](const QString& tag, int delay) { unshown[tag] = delay; });
  showDelays(unshown);
  unfreezeSort();
  if (m_group.get()) show(m_group.get());
  if (!report.failed.isEmpty() || !report.reached.isEmpty()) probed.add(report);
}

}  // namespace vesk
