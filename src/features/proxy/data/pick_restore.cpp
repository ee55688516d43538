#include "features/proxy/data/pick_restore.h"

#include "core/logger/logger.h"
#include "core/utils/node_nid.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ManualNodePick"};
constexpr Duration kGroupWait = 20s;
constexpr Duration kDelaysWait = 8s;
constexpr auto nameOf = ManualNodePick::nameOf;

bool isMeasuredNode(const OutboundInfo& item) {
  return !item.isGroup && isMeasuredDelay(item.urlTestDelay);
}

// Where to go when the selected node has timed out; none when it has not, or there is nowhere else.
std::optional<QString> escapeFromTimeout(const OutboundGroup& group) {
  const auto current = findOutbound(group, group.selected);
  if (!current || current->isGroup || current->urlTestDelay < kTimedOutDelay) return std::nullopt;
  if (const auto lowest = findOutbound(group, kLowestDelayTag); lowest && lowest->isGroup) return lowest->tag;

  QList<OutboundInfo> healthy = group.items;
  healthy.removeIf([](auto& item) { return !isUsableNode(item) || item.urlTestDelay >= kTimedOutDelay; });
  return healthy.isEmpty() ? std::nullopt : std::optional(bestNodeOf(healthy).tag);
}

}  // namespace

PickRestore::PickRestore(Container& container, ManualNodePickStore& picks, bool adopts)
    : Owner(picks.lifetime()),
      m_repository(container.get(proxyRepositoryProvider)),
      m_clock(container.get(clockProvider)),
      m_picks(picks),
      m_pin(container),
      m_adopts(adopts) {}

Task<void> PickRestore::run() {
  try {
    co_await restoreOnce(co_await groupWith(isConcreteNode, kGroupWait));
  } catch (const TimeoutError&) {
    loggy.debug("no outbound group within 0:00:20.000000, skip restore");
  } catch (const Error& error) {
    loggy.warning("restore manual pick failed: ", error.message());
  }
}

Task<void> PickRestore::restoreOnce(OutboundGroup group) {
  const auto pick = m_picks.load();
  if (!pick) co_return co_await withoutPick(group);
  const auto node = pick->resolve(group.items);
  if (!node) co_return co_await withoutMatch(group, *pick);

  if (node->tag != group.selected) {
    loggy.info("restoring manual pick [", pick->name, "] -> [", nameOf(node->tag), "] (was [", group.selected,
               "])");
    co_await m_repository.selectProxy(group.tag, node->tag);
  }
  if (std::ranges::any_of(group.items, isMeasuredNode)) co_return;
  if (node->urlTestDelay == 0 || pick->countryAuto) co_await settled(secondLook(node->tag));
}

Task<void> PickRestore::withoutPick(OutboundGroup group) {
  const auto current = findOutbound(group, group.selected);
  if (!current || current->isGroup) co_return;
  const QString name = nameOf(current->tag);
  if (const auto target = escapeFromTimeout(group)) {
    loggy.info("timed-out cached node [", name, "], switching to [", target, "]");
    co_await m_repository.selectProxy(group.tag, *target);
  }
  if (current->urlTestDelay >= kTimedOutDelay) co_return;

  if (const auto pinned = m_pin.pinnedNid(); pinned && pinned == nidFromTag(current->tag)) {
    loggy.debug("current [", name, "] 是自动换线切过去的,不记成手选");
  } else if (m_adopts) {
    m_picks.remember(*current);
  }
}

Task<void> PickRestore::withoutMatch(OutboundGroup group, ManualNodePick pick) {
  if (const auto target = escapeFromTimeout(group)) {
    loggy.info("manual pick [", pick.name, "] timed out, falling back to [", target, "] (was [",
               group.selected, "])");
    co_await m_repository.selectProxy(group.tag, *target);
  } else {
    loggy.info("manual pick [", pick.name, "] not in current subscription, leaving [", group.selected, "]");
  }
}

// The first choice was made blind, so it is made again once the core has measured.
Task<void> PickRestore::secondLook(QString restoredTag) {
  const OutboundGroup group = co_await groupWith(isMeasuredNode, kDelaysWait);
  const auto pick = m_picks.load();
  if (!pick) co_return;

  if (const auto node = pick->resolve(group.items)) {
    if (node->tag == restoredTag || node->tag == group.selected) co_return;
    loggy.info("re-resolving manual pick [", pick->name, "] after urlTest -> [", nameOf(node->tag),
               "] (was [", group.selected, "])");
    co_await m_repository.selectProxy(group.tag, node->tag);
  } else if (const auto target = escapeFromTimeout(group)) {
    loggy.info("manual pick [", pick->name, "] timed out after urlTest, falling back to [", target, "]");
    co_await m_repository.selectProxy(group.tag, *target);
  }
}

Task<OutboundGroup> PickRestore::groupWith(bool (*test)(const OutboundInfo&), Duration limit) {
  const auto matching = m_repository.watchProxies().transform<OutboundGroup>(
      [test](const ProxyRepository::GroupResult& value, const Sink<OutboundGroup>& sink) {
        if (value && *value && std::ranges::any_of((*value)->items, test)) sink.add(**value);
      });
  const Owner waiting;
  co_return co_await m_clock.withTimeout(spawn(waiting, [matching] { return matching.first(); }), limit);
}

}  // namespace vesk
