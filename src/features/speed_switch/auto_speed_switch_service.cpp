/*
 * Supplies m_controller with measurements and carries out the switches it decides on. start()
 * follows the proxy groups, and the latest one is kept in m_group, from which windowOf(),
 * candidates() and switchTo() read. onThroughputWindow() describes a measurement as a SpeedWindow;
 * the controller calls back through the two functions it got in the constructor. stop() empties
 * m_group, after which switchTo() refuses.
 */
#include "features/speed_switch/auto_speed_switch_service.h"

#include "core/logger/logger.h"
#include "core/utils/node_country.h"
#include "core/utils/node_nid.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/data/proxy_repository.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AutoSpeedSwitchService"};
constexpr int kMostResubscriptions = 6;

}  // namespace

AutoSpeedSwitchService::AutoSpeedSwitchService(Container& container)
    : m_container(container),
      m_controller(container,
                   {.candidates = [this] { return candidates(); },
                    .switchTo = [this](const SwitchCandidate& candidate) { return switchTo(candidate); }}),
      m_resubscribe(this, container.get(clockProvider)) {}

void AutoSpeedSwitchService::start() {
  m_resubscribeAttempts = 0;
  m_controller.onSessionStart();
  subscribe();
}

void AutoSpeedSwitchService::stop() {
  m_subscription.renewLife();
  m_resubscribe.stop();
  m_group = {};
}

void AutoSpeedSwitchService::subscribe() {
  const auto take = [this](const ProxyRepository::GroupResult& group) {
    // A failed or absent group leaves the previous one in use. Only a real group resets the count
    // of attempts.
    if (!group || !*group) return;
    m_group = **group;
    m_resubscribeAttempts = 0;
  };
  // Ends the former subscription first, so that two never feed m_group at once.
  m_subscription.renewLife();
  m_container.get(proxyRepositoryProvider).watchProxies().listen(m_subscription, take, {}, [this] {
    resubscribeLater("stream closed");
  });
}

void AutoSpeedSwitchService::resubscribeLater(const QString& reason) {
  // The waits are 5, 10, 20, 40, 80 and 160 seconds. After the sixth attempt without a group
  // nothing more is tried until start().
  if (m_resubscribeAttempts >= kMostResubscriptions) return;
  const Duration delay = 5s * (1 << m_resubscribeAttempts++);
  loggy.debug("auto speed switch resubscribe in ", inSeconds(delay), "s (", reason, ")");
  m_resubscribe.start(delay, [this] { subscribe(); });
}

Task<void> AutoSpeedSwitchService::onThroughputWindow(ActiveNode node, double mbps) {
  try {
    if (!isSwitchedOff()) co_await m_controller.onWindow(windowOf(node, mbps));
  } catch (const std::exception&) {
    loggy.warning("auto speed switch failed", std::current_exception());
  }
}

// By the user, or by the service for this subscription.
bool AutoSpeedSwitchService::isSwitchedOff() const {
  // Only a stored false counts; a missing setting leaves the switch on. A single marked item turns
  // it off for the whole group.
  return m_container.get(sharedPreferencesProvider).getLoose<bool>("auto-speed-switch") == false ||
         std::ranges::any_of(m_group.items,
                             [](const OutboundInfo& item) { return item.tag.contains("&as=0"); });
}

SpeedWindow AutoSpeedSwitchService::windowOf(const ActiveNode& node, double mbps) const {
  const auto pick = m_container.get(manualNodePickStoreProvider).load();
  const bool wasChosenHere = node.nid && node.nid == AutoSwitchPin(m_container).pinnedNid();
  SpeedWindow window{.mbps = mbps,
                     .nid = node.nid,
                     .selectedTag = m_group.selected,
                     .country = nodeCountryOf(node.name.value_or("")).key,
                     .scope = PickScope::pinned};

  // The order decides. A node picked by hand stays pinned, unless this service pinned it itself. A
  // choice of country then limits the scope to that country, and only after that may the scope
  // become automatic.
  if (pick && pick->hasExplicitNodeInCountry() && !wasChosenHere) return window;
  if (pick && pick->countryAuto) {
    window.scope = PickScope::country;
    if (!pick->country.isEmpty()) window.country = pick->country;
  } else if (node.pick == "auto" || wasChosenHere) {
    window.scope = PickScope::automatic;
  }
  return window;
}

QList<SwitchCandidate> AutoSpeedSwitchService::candidates() const {
  QList<SwitchCandidate> usable;
  for (const OutboundInfo& item : m_group.items) {
    if (!isUsableNode(item) || !item.isVisible) continue;
    usable.append({item.tag, nidFromTag(item.tag), nodeCountryOf(ManualNodePick::nameOf(item.tag)).key,
                   advertisedMbpsOf(item.tag)});
  }
  return usable;
}

Task<bool> AutoSpeedSwitchService::switchTo(SwitchCandidate candidate) {
  // The group is empty before the first update and after stop(), so there is no selector to
  // address.
  if (m_group.tag.isEmpty()) co_return false;
  if (!co_await m_container.get(proxyRepositoryProvider).selectProxy(m_group.tag, candidate.tag))
    co_return false;
  // Only after the selection succeeded. The pin is how windowOf() later tells this node from one
  // picked by hand.
  AutoSwitchPin(m_container).pin(candidate.nid);
  m_container.get(manualNodePickStoreProvider).handPickedNodeNameNotifier.set(std::nullopt);
  if (const auto item = findOutbound(m_group, candidate.tag)) m_lastSwitched.set(item);
  co_return true;
}

}  // namespace vesk
