#include "features/proxy/model/node_list.h"

#include <QSet>
#include <algorithm>

#include "base/lists.h"
#include "core/localization/translations.h"
#include "core/utils/node_nid.h"

namespace vesk {
namespace {

QSet<QString> concreteTags(const OutboundGroup& group) {
  QSet<QString> tags;
  for (const OutboundInfo& item : group.items) {
    if (isConcreteNode(item)) tags.insert(item.tag);
  }
  return tags;
}

QHash<QString, OutboundInfo> byTag(const OutboundGroup& group) {
  QHash<QString, OutboundInfo> records;
  for (const OutboundInfo& item : group.items) records.insert(item.tag, item);
  return records;
}

// Measured delays, then the untested, then the timed out.
int delayRank(const OutboundInfo& item) {
  if (isMeasuredDelay(item.urlTestDelay)) return item.urlTestDelay;
  return item.urlTestDelay < 1 ? kTimedOutDelay : kTimedOutDelay + 1;
}

}  // namespace

bool isConcreteNode(const OutboundInfo& item) {
  return !item.isGroup && !item.tag.isEmpty();
}

bool isUsableNode(const OutboundInfo& item) {
  return isConcreteNode(item) && !isInfoPlaceholderHost(item.host);
}

bool isInfoNode(const QString& name) {
  static const QStringList marks{"⭐", "📊", "📅", "⏳", "➡️"};
  return std::ranges::any_of(marks, [&](const QString& mark) { return name.contains(mark); });
}

std::optional<OutboundInfo> findOutbound(const OutboundGroup& group, const QString& tag) {
  const auto found = std::ranges::find(group.items, tag, &OutboundInfo::tag);
  return found == group.items.end() ? std::nullopt : std::optional(*found);
}

bool hasItems(const std::optional<OutboundGroup>& group) {
  return group && !group->items.isEmpty();
}

bool hasSameConcreteNodes(const std::optional<OutboundGroup>& a, const std::optional<OutboundGroup>& b) {
  return a && b && concreteTags(*a) == concreteTags(*b);
}

std::optional<OutboundGroup> reconcileWithProfileFile(const std::optional<OutboundGroup>& live,
                                                      const std::optional<OutboundGroup>& raw) {
  if (!hasItems(raw)) return live;
  if (!hasItems(live)) return raw;
  if (hasSameConcreteNodes(live, raw)) return live;

  OutboundGroup merged = *live;
  merged.items.removeIf([](const OutboundInfo& item) { return !item.isGroup; });
  const auto running = byTag(*live);
  for (const OutboundInfo& item : raw->items) {
    if (isConcreteNode(item)) merged.items.append(running.value(item.tag, item));
  }
  return merged;
}

OutboundGroup sortOutbounds(OutboundGroup group, ProxiesSort sort) {
  if (sort == ProxiesSort::unsorted) return group;
  group.items = stablySorted(group.items, [sort](const OutboundInfo& a, const OutboundInfo& b) {
    if (a.isGroup != b.isGroup) return a.isGroup;
    if (sort == ProxiesSort::name) return a.tag < b.tag;
    if (sort == ProxiesSort::delay) return delayRank(a) < delayRank(b);
    return a.upload + a.download > b.upload + b.download;
  });
  return group;
}

OutboundGroup mergeIntoFrozenOrder(OutboundGroup group, const QStringList& order) {
  auto unplaced = byTag(group);
  QList<OutboundInfo> items;
  const auto place = [&](const QString& tag) {
    if (unplaced.contains(tag)) items.append(unplaced.take(tag));
  };
  for (const QString& tag : order) place(tag);
  for (const OutboundInfo& item : std::as_const(group.items)) place(item.tag);
  group.items = items;
  return group;
}

OutboundGroup withSelection(OutboundGroup group, const QString& tag) {
  group.selected = tag;
  for (OutboundInfo& item : group.items) item.isSelected = item.tag == tag;
  return group;
}

QString present(ProxiesSort sort, const Translations& t) {
  const auto& options = t.pages.proxies.sortOptions;
  if (sort == ProxiesSort::name) return options.name;
  if (sort == ProxiesSort::delay) return options.delay;
  if (sort == ProxiesSort::usage) return options.usage;
  return options.unsorted;
}

}  // namespace vesk
