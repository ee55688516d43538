/*
 * Filters, ranks and groups nodes for the picker, working only on the arguments given. A single
 * best node is found by comparing ranks, while the region list and the strip keep the order of the
 * input, with selectable nodes in front.
 */
#include "features/nodes/model/node_ranking.h"

#include "base/lists.h"
#include "features/nodes/model/node_titles.h"
#include "features/proxy/model/manual_node_pick.h"

namespace vesk {

bool isReachable(const PlatformNode& node, int delay) {
  // An untested node has delay 0, so being online is enough for it to pass.
  return isMeasuredDelay(delay) || (node.online && delay < kTimedOutDelay);
}

bool isInRegion(const PlatformNode& node, const QString& cc) {
  return cc == kAllRegions || node.cc == cc;
}

std::optional<PlatformNode> bestReachableNode(const PlatformNodes& nodes, const NodePings& pings,
                                              const QString& cc, const QString& excludedName) {
  const auto rank = [&](const PlatformNode& node) {
    const int delay = pings.value(node.name);
    // Tuples compare from the left and the smallest wins, hence the negated tier, and false before
    // true for IPv6-only. A node without a measured delay ranks as timed out within its tier, yet
    // an untested svip node (-2) still beats a vip node (-1) at 20 ms.
    return std::tuple(-int(node.tier), node.ipv6Only, isMeasuredDelay(delay) ? delay : kTimedOutDelay);
  };
  const PlatformNode* best = nullptr;
  for (const PlatformNode& node : nodes) {
    if (!isSelectable(node) || !isInRegion(node, cc) || node.name == excludedName) continue;
    // The strict comparison lets the earlier node win a tie.
    if (isReachable(node, pings.value(node.name)) && (!best || rank(node) < rank(*best))) best = &node;
  }
  return best ? std::optional(*best) : std::nullopt;
}

QList<NodeRegion> groupByRegion(const PlatformNodes& nodes) {
  QList<NodeRegion> regions;
  // A region takes its place from its first node here, so one with a selectable node comes before
  // one that is locked throughout.
  for (const PlatformNode& node : movedToFront(nodes, isSelectable)) {
    const auto region = std::ranges::find(regions, node.cc, &NodeRegion::cc);
    (region == regions.end() ? regions.emplaceBack(NodeRegion{node.cc}) : *region).nodes.append(node);
  }
  return regions;
}

PlatformNodes frequentNodes(const PlatformNodes& nodes, const QHash<QString, int>& uses, qsizetype count) {
  PlatformNodes offered = nodes;
  offered.removeIf([](const PlatformNode& node) { return !node.online || (node.missing && !node.locked); });
  offered = movedToFront(offered, isSelectable);
  // Picks made under a higher plan do not lift a node that is locked now.
  const auto usesOf = [&](const PlatformNode& node) { return node.locked ? 0 : uses.value(node.name); };
  const auto byUse = stablySorted(offered, [&](auto& a, auto& b) { return usesOf(a) > usesOf(b); });

  QSet<QString> names;
  QSet<QString> regions;
  // The first pass takes used nodes from any region, but unused ones only from regions not yet
  // present; the second fills the room left. With room for three, two used nodes in hk, an unused
  // one in hk and one in jp, the strip gets both used nodes and the one in jp.
  for (const bool oneToARegion : {true, false}) {
    for (const PlatformNode& node : byUse) {
      if (names.size() == count) break;
      if (oneToARegion && usesOf(node) == 0 && regions.contains(node.cc)) continue;
      names.insert(node.name);
      regions.insert(node.cc);
    }
  }
  // The picks decide which nodes are shown, but not their order, which stays that of the list.
  offered.removeIf([&](const PlatformNode& node) { return !names.contains(node.name); });
  return offered;
}

bool matchesSearch(const PlatformNode& node, const QString& query) {
  const QStringList words = query.simplified().split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return true;
  const QString text = QStringList{node.name, nodeTitle(node), regionTitle(node.cc), node.region}.join(' ');
  return std::ranges::all_of(words, [&](const QString& word) {
    // The country code has to match as a whole word, and finds nodes whose texts do not contain
    // it.
    return text.contains(word, Qt::CaseInsensitive) || word.toLower() == node.cc;
  });
}

}  // namespace vesk
