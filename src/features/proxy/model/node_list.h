// The rules of the node list: which records are nodes, whose data is shown, and in what order.
#pragma once

#include "core/preferences/general_preferences.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

class Translations;

// The group that holds the choice, and the nested one that follows the lowest delay.
inline constexpr const char* kSelectorTag = "select";
inline constexpr const char* kLowestDelayTag = "lowest";

bool isConcreteNode(const OutboundInfo& item);  // No nested group, and tagged.
bool isUsableNode(const OutboundInfo& item);    // Nor an entry with the placeholder host.
bool isInfoNode(const QString& name);           // Named like an entry that only carries a message.

std::optional<OutboundInfo> findOutbound(const OutboundGroup& group, const QString& tag);
bool hasItems(const std::optional<OutboundGroup>& group);
bool hasSameConcreteNodes(const std::optional<OutboundGroup>& a, const std::optional<OutboundGroup>& b);

// The nodes of the profile's file, with the core's data for those that the core runs.
std::optional<OutboundGroup> reconcileWithProfileFile(const std::optional<OutboundGroup>& live,
                                                      const std::optional<OutboundGroup>& raw);

OutboundGroup sortOutbounds(OutboundGroup group, ProxiesSort sort);

// The tags of `order` first, then the records that are new.
OutboundGroup mergeIntoFrozenOrder(OutboundGroup group, const QStringList& order);

OutboundGroup withSelection(OutboundGroup group, const QString& tag);

QString present(ProxiesSort sort, const Translations& t);

}  // namespace vesk
