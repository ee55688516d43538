// The list of nodes to choose from, in the chosen order, with selection and delay tests.
#pragma once

#include "base/async_value.h"
#include "base/on_demand.h"
#include "features/proxy/data/direct_probe.h"
#include "features/proxy/notifier/node_list_feed.h"

namespace vesk {

class ProxiesOverviewNotifier : public Owner {
public:
  using Group = std::optional<OutboundGroup>;

  explicit ProxiesOverviewNotifier(Container& container);

  // The list is kept up to date while any user lives, and a little longer.
  Observable<AsyncValue<Group>> use(const Lifetime& user);

  // The last list, which outlasts a reload and an error. None while nobody uses it.
  Observable<Group> group() const { return m_group; }

  // Marks the node at once, and takes that back when the core refuses (false). The rows stay where they are.
  Task<bool> changeProxy(QString groupTag, QString outboundTag, bool rememberManualPick = true);

  Task<void> urlTest();  // Through the core; the delays arrive later. Throws a ProxyFailure.
  Task<void> directProbe();
  void unfreezeSort() { m_frozenOrder.reset(); }

  const Subject<ProbeReport> probed;  // For whoever reports blocked nodes.

private:
  void followInputs(const Lifetime& run);
  void show(const Group& group);
  void showDelays(const QHash<QString, int>& delays);
  void showSelection(const QString& tag);
  AsyncValue<Group> state() const;

  Container& m_container;
  Clock& m_clock;
  State<Group> m_group;
  State<AsyncValue<std::monostate>> m_load;
  std::optional<QStringList> m_frozenOrder;
  std::optional<NodeListFeed> m_feed;
  OnDemand m_demand;
};

inline constexpr Provider<ProxiesOverviewNotifier> proxiesOverviewNotifierProvider{
    "proxiesOverviewNotifierProvider"};

}  // namespace vesk
