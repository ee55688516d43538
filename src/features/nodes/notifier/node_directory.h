// The nodes to pick from: the service's catalogue, under the user's plan, joined with the active profile.
#pragma once

#include "base/worker.h"
#include "features/auth/data/auth_service.h"
#include "features/nodes/model/node_ranking.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"

namespace vesk {

class NodeDirectory : public Owner {
public:
  explicit NodeDirectory(Container& container);

  Observable<PlatformNodes> platformNodesNotifier() const { return m_nodes; }
  Observable<NodeTier> plan() const { return m_plan; }  // An expired plan counts as free.
  Observable<std::optional<DateTime>> loadedAt() const { return m_loadedAt; }

  Task<void> load(Refresh refresh = Refresh::ifStale);  // The catalogue and the plan.
  Task<bool> refresh();                                 // The subscription too; false when that failed.
  Observable<bool> refreshing() const { return m_refreshing; }

  std::optional<PlatformNode> named(const QString& name) const;
  std::optional<PlatformNode> withTag(const QString& tag) const;

  // The core's side of the nodes, the one they were joined with. `updated` tells of every change in it,
  // delays included.
  const OutboundGroup& group() const { return m_group; }
  QList<OutboundInfo> outboundsOf(const PlatformNode& node) const;
  const Subject<> updated;

private:
  void takeGroup(const OutboundGroup& group);
  void adopt(const OutboundGroup& group);
  NodeTier readPlan() const;
  Task<void> join();  // Ends once the nodes are joined, or when a later join has taken over.
  Task<void> joinApart(PlatformNodes listed, QList<OutboundInfo> outbounds, NodeTier plan,
                       quint64 generation);
  bool joining() const { return m_joined != m_joins; }
  Task<bool> refreshSubscription();

  Container& m_container;
  PlatformNodes m_listed;
  OutboundGroup m_group;
  OutboundGroup m_latest;  // Taken last: what a join under way adopts once it has landed.
  QHash<QString, qsizetype> m_indexOfTag;
  State<NodeTier> m_plan;
  State<PlatformNodes> m_nodes;
  State<std::optional<DateTime>> m_loadedAt;
  Busy m_refreshing;
  quint64 m_joins = 0;
  quint64 m_joined = 0;
  Worker m_joining;  // Thousands of nodes take tens of milliseconds to join.
};

inline constexpr Provider<NodeDirectory> nodeDirectoryProvider{"nodeDirectoryProvider"};

}  // namespace vesk
