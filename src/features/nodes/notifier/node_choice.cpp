/*
 * Holds the selected node and reconciles it with the stored pick, the directory, the delays and
 * the core. While the core is stopped, the selection is computed from the pick alone; while it
 * runs, the node is read back from the core's active proxy after a settling time. Automatic and
 * manual choices both end in select(), which shows the node at once and restores the old one if
 * the core does not switch. In automatic mode a fresh test, or a node that no longer fits, leads
 * to a new choice.
 */
#include "features/nodes/notifier/node_choice.h"

#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/utils/node_nid.h"
#include "features/connection/model/connection_status.h"
#include "features/nodes/model/node_titles.h"
#include "features/proxy/notifier/active_proxy_notifier.h"

namespace vesk {
namespace {

// The core's reports are throttled, so for this long they may still name the node before the last.
constexpr Duration kSettleTime = 2500ms;
constexpr const char* kPlaceholderName = "高速节点";

InAppNotificationController& toasts(Container& container) {
  return container.get(inAppNotificationControllerProvider);
}

}  // namespace

NodeChoice::NodeChoice(Container& container)
    : m_container(container),
      m_directory(container.get(nodeDirectoryProvider)),
      m_latencies(container.get(nodeLatenciesProvider)),
      m_picks(container.get(manualNodePickStoreProvider)),
      m_running(container.get(serviceRunningProvider)),
      m_uses(container),
      m_settling(this, container.get(clockProvider)),
      m_coreAwaitsChoice(isRunning()) {
  m_picks.stopAdoptingCoreSelection();
  m_running.listen(this, [this](bool running) { takeConnection(running); });
  container.get(activeProxyNotifierProvider).state().map(tagInUse).listen(this, [this] { followCoreSoon(); });
  // A finished test may reveal a faster node, whereas reconsider() leaves a node alone as long as
  // it still fits.
  m_latencies.tested.listen(this, [this] {
    if (autoSelectNodeNotifier().get()) chooseBest();
  });
  // The bare get() calls register what should trigger another run. reconsider() is untracked
  // because it reads and sets m_selected among others, and would otherwise trigger itself. During
  // a test nothing is decided on half the delays; its end changes testing() and starts a run.
  watch(this, [this] {
    m_directory.platformNodesNotifier().get();
    m_latencies.platformNodePingsNotifier.get();
    m_picks.pick().get();
    isRunning();
    if (!m_latencies.testing().get()) untracked([this] { reconsider(); });
  });
}

Observable<std::optional<QString>> NodeChoice::handPickedNodeNameNotifier() const {
  return m_picks.handPickedNodeNameNotifier;
}

Observable<bool> NodeChoice::autoSelectNodeNotifier() const {
  // Having no pick at all counts as automatic, over all regions.
  return m_picks.pick().map([](const auto& pick) { return !pick || !pick->namesNode(); });
}

Observable<QString> NodeChoice::autoSelectRegionCcNotifier() const {
  return m_picks.pick().map(
      [](const auto& pick) { return pick && pick->countryAuto ? pick->country : kAllRegions; });
}

RankedNode NodeChoice::findBestReachablePlatformNode(const QString& excludedName,
                                                     const std::optional<QString>& regionCc) const {
  // The placeholder is marked missing, so isSelectable() rejects it and it never reaches select()
  // from here.
  const PlatformNode node = bestReachableNode(m_directory.platformNodesNotifier().get(),
                                              m_latencies.platformNodePingsNotifier.get(),
                                              regionCc.value_or(kAllRegions), excludedName)
                                .value_or(PlatformNode{.name = kPlaceholderName, .missing = true});
  // A delay can be negative while a test runs (kTestingDelay is -1); callers get 0 instead.
  return {node, std::max(0, m_latencies.of(node))};
}

PlatformNodes NodeChoice::frequent(qsizetype count) const {
  return frequentNodes(m_directory.platformNodesNotifier().get(), m_uses.counts(), count);
}

// What the user asks for

Task<void> NodeChoice::syncAutoSelectedPlatformNode(PlatformNode node, QString regionCc, bool showSnackBar) {
  // Remembered first, and kept even if the switch fails, so a later choice still follows this
  // region. A node that cannot be selected skips the switch, and the toast then confirms only the
  // mode.
  m_picks.rememberCountry(regionCc);
  if (isSelectable(node) && !co_await selectAutomatically(node)) {
    if (showSnackBar) toasts(m_container).showErrorToast(serviceText("nsSwitchFailed"));
  } else if (showSnackBar && regionCc == kAllRegions) {
    toasts(m_container).showSuccessToast(serviceText("nsGlobalAutoToast"));
  } else if (showSnackBar) {
    toasts(m_container)
        .showSuccessToast(serviceText("nsRegionAutoToast", {{"region", regionTitle(regionCc)}}));
  }
}

Task<void> NodeChoice::chooseAutomatically(QString regionCc) {
  return syncAutoSelectedPlatformNode(findBestReachablePlatformNode({}, regionCc).node, regionCc, true);
}

Task<void> NodeChoice::pickByHand(PlatformNode node) {
  if (node.locked) co_return;
  if (node.missing) {
    co_return toasts(m_container)
        .showInfoToast(serviceText(node.online ? "nsNotInSubscription" : "nsOfflineToast"));
  }
  // Kept for the failure path below, since the new pick is stored before the core has answered.
  const auto before = m_picks.load();
  // A node that is not missing can still lack outbounds, namely when the profile has no nodes.
  // Then only its name and country can be remembered.
  if (const auto outbounds = m_directory.outboundsOf(node); outbounds.isEmpty()) {
    m_picks.rememberPlatformNode(node.name, node.cc);
  } else {
    m_picks.remember(bestNodeOf(outbounds));
  }

  if (co_await select(node)) {
    // Counted only after success, so failed attempts do not push a node into the frequent ones.
    m_uses.count(node.name);
    toasts(m_container).showSuccessToast(serviceText("nsSwitchedToast", {{"name", nodeTitle(node)}}));
  } else {
    m_picks.write(before);
    toasts(m_container).showErrorToast(serviceText("nsSwitchFailed"));
  }
}

void NodeChoice::reset() {
  m_picks.clear();
  AutoSwitchPin(m_container).clearPin();
  m_uses.clear();
  m_selected.set(std::nullopt);
}

// Keeping in step

void NodeChoice::takeConnection(bool running) {
  // A core that has just started counts as running its own node until select() clears the flag.
  // When it stops, a pending look at its node is dropped.
  m_coreAwaitsChoice = running;
  m_choseBlind = false;
  running ? followCoreSoon() : m_settling.stop();
}

void NodeChoice::reconsider() {
  const bool automatic = autoSelectNodeNotifier().get();
  // With the core stopped nothing has to be switched, so the selection is just computed anew.
  if (!isRunning()) return m_selected.set(automatic ? best() : resolvePick());

  // The selection is a copy, so it is looked up again by name to pick up new tags, locks and
  // online state. If the name is gone, the core is asked what it uses.
  const auto current = m_selected.get() ? m_directory.named(m_selected.get()->name) : std::nullopt;
  m_selected.set(current);
  if (!current) followCoreSoon();
  if (!automatic) return;

  // The pick store puts a node or a region back into a core that has started; the rest is left to do here.
  const bool unapplied = m_coreAwaitsChoice && !m_picks.load();
  // Covers a node that became locked or missing, went offline without a measured delay, or timed
  // out.
  const bool unfit = current && (!isSelectable(*current) || !isReachable(*current, m_latencies.of(*current)));
  // The node was chosen without a delay and has one now, so the comparison is worth repeating.
  // chooseBest() then sets the flag anew.
  const bool canSee = m_choseBlind && current && isMeasuredDelay(m_latencies.of(*current));
  if (unapplied || unfit || canSee) chooseBest();
}

void NodeChoice::chooseBest() {
  const auto node = best();
  // Without outbounds there is nothing that the core could switch to.
  if (node && !node->tags.isEmpty()) selectAutomatically(*node);
}

void NodeChoice::followCoreSoon() {
  if (isRunning()) m_settling.start(kSettleTime, [this] { followCore(); });
}

void NodeChoice::followCore() {
  const QString tag = tagInUse(m_container.get(activeProxyNotifierProvider).state().get());
  // A tag that the directory does not know leaves the selection as it is.
  if (const auto node = m_directory.withTag(tag)) m_selected.set(node);
}

std::optional<PlatformNode> NodeChoice::best() const {
  const PlatformNode node = findBestReachablePlatformNode({}, autoSelectRegionCcNotifier().get()).node;
  // Turns the placeholder into no node at all.
  return isSelectable(node) ? std::optional(node) : std::nullopt;
}

// Blind to delays: a pick that has timed out stays selected, and the user is told so.
std::optional<PlatformNode> NodeChoice::resolvePick() const {
  // Needs a stored pick, or value() throws. reconsider() calls this only when the choice is not
  // automatic, which implies one.
  const ManualNodePick pick = m_picks.load().value();
  QList<OutboundInfo> items = m_directory.group().items;
  // Works on a copy, so the directory keeps its delays.
  for (OutboundInfo& item : items) item.urlTestDelay = 0;
  const auto outbound = pick.resolve(items);
  // A pick without a matching outbound is looked up by name, which finds nodes that are only in
  // the catalogue.
  return outbound ? m_directory.withTag(outbound->tag) : m_directory.named(pick.name);
}

Task<bool> NodeChoice::select(PlatformNode node) {
  const auto before = m_selected.get();
  const auto outbounds = m_directory.outboundsOf(node);
  // Shown before the core answers, so that the picker responds at once.
  m_selected.set(node);
  // With nothing to switch, this counts as success; a stopped core is not contacted.
  if (!isRunning() || outbounds.isEmpty()) co_return true;

  m_coreAwaitsChoice = false;
  // A look at the core that is still pending could bring the old node back in the middle of the
  // switch.
  m_settling.stop();
  auto& overview = m_container.get(proxiesOverviewNotifierProvider);
  const bool changed =
      co_await overview.changeProxy(m_directory.group().tag, bestNodeOf(outbounds).tag, false);
  overview.unfreezeSort();
  if (!changed) m_selected.set(before);
  // Runs after failure too, so in the end the selection reflects what the core reports.
  followCoreSoon();
  co_return changed;
}

Task<bool> NodeChoice::selectAutomatically(PlatformNode node) {
  // Set before the switch, so that reconsider() can choose again once this node has a delay. A
  // node that already has one clears the flag.
  m_choseBlind = !isMeasuredDelay(m_latencies.of(node));
  // Pinned, the automatic speed switch knows that it may leave the node.
  if (const auto outbounds = m_directory.outboundsOf(node); !outbounds.isEmpty())
    AutoSwitchPin(m_container).pin(nidFromTag(bestNodeOf(outbounds).tag));
  return select(node);
}

}  // namespace vesk
