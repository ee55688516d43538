// Which node is the best, and which ones a list or a strip shows.
#pragma once

#include "features/nodes/model/platform_node.h"

namespace vesk {

using PlatformNodes = QList<PlatformNode>;

inline bool isSelectable(const PlatformNode& node) {
  return !node.locked && !node.missing;
}

// A measured delay outweighs the catalogue's word that a node is offline.
bool isReachable(const PlatformNode& node, int delay);
bool isInRegion(const PlatformNode& node, const QString& cc);  // "all" holds every node.

// Among the selectable and reachable: the highest tier, then not IPv6-only, then the lowest delay.
std::optional<PlatformNode> bestReachableNode(const PlatformNodes& nodes, const NodePings& pings,
                                              const QString& cc, const QString& excludedName = {});

struct NodeRegion {
  QString cc;
  PlatformNodes nodes;

  bool operator==(const NodeRegion&) const = default;
};

// In the catalogue's order, with what the user can select first. Delays play no part, so that rows stay put.
QList<NodeRegion> groupByRegion(const PlatformNodes& nodes);

// The most used, filled up with one node of each other region. `uses` counts picks by name.
PlatformNodes frequentNodes(const PlatformNodes& nodes, const QHash<QString, int>& uses, qsizetype count);

bool matchesSearch(const PlatformNode& node, const QString& query);

}  // namespace vesk
