// A node as the picker shows it: an entry of the service's catalogue, or a node that only the profile has.
#pragma once

#include <QHash>
#include <QStringList>

#include "kestrincore/model/outbound.h"

namespace vesk {

// In rising order. A user's plan unlocks its own tier and those below.
enum class NodeTier { free, vip, svip };

struct PlatformNode {
  // None without a name. A member of the wrong type counts as absent.
  static std::optional<PlatformNode> fromJson(const Json& json);
  static PlatformNode fromOutbound(const OutboundInfo& outbound);

  bool operator==(const PlatformNode&) const = default;

  QString id;    // Empty for an entry of the showcase, which only stands for a region.
  QString name;  // Unique within a list.
  QString cc;    // Lower case; empty when unknown.
  QString region;
  bool online = true;
  double rate = 1;  // What its traffic counts for.
  QString protocol;
  NodeTier tier = NodeTier::free;
  QString group;
  QString type;
  bool residential = false;

  bool inCatalogue = true;
  bool ipv6Only = false;
  bool locked = false;
  QStringList tags;      // Its outbounds in the profile, one for each entry line.
  bool missing = false;  // The profile has nodes, but not this one.
};

// Milliseconds by node name: 0 or absent is untested, and kTimedOutDelay timed out.
using NodePings = QHash<QString, int>;
inline constexpr int kTestingDelay = -1;

// The catalogue with what the plan unlocks and the profile holds, then the profile's other nodes.
QList<PlatformNode> joinWithProfile(const QList<PlatformNode>& catalogue,
                                    const QList<OutboundInfo>& outbounds, NodeTier plan);

}  // namespace vesk
