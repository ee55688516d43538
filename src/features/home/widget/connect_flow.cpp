/*
 * Carries a tap on the connect button through to the connection, and separately watches each
 * attempt's duration. A tap becomes an action by tapActionFor, passes the guard in debounced, and
 * in run either connects, disconnects or aborts. Connecting first needs a profile and the user's
 * consent to a notice, and with an existing profile also a usable node. The timer follows the
 * connection's status rather than the taps, so attempts started elsewhere are timed too.
 */
#include "features/home/widget/connect_flow.h"

#include "core/localization/auth_i18n.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/nodes/model/node_titles.h"
#include "features/nodes/notifier/node_choice.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"

namespace vesk {
namespace {

constexpr Duration kGuardAfter = 800ms;
constexpr int kGiveUpAfterSeconds = 10;

}  // namespace

ConnectFlow::ConnectFlow(Container& container, Lifetime button, Tell tell)
    : Owner(std::move(button)),
      m_container(container),
      m_tell(std::move(tell)),
      m_timer(this, container.get(clockProvider)) {
  const Observable<bool> connecting =
      container.get(connectionNotifierProvider).state().map([](const AsyncValue<ConnectionStatus>& status) {
        return status.hasValue() && status.value().kind == ConnectionStatus::Kind::connecting;
      });
  connecting.listen(this, [this](bool now) { followStatus(now); });
  // Covers an attempt that is already under way when the button appears; its seconds then count
  // from here, not from the start of the attempt.
  if (untracked([&] { return connecting.get(); })) followStatus(true);
}

void ConnectFlow::tap() {
  const TapAction action = tapActionFor(m_container.get(connectionNotifierProvider).state().get());
  if (action != TapAction::none) debounced(action);
}

Task<void> ConnectFlow::debounced(TapAction action) {
  // A tap that comes while another is being handled, or within 800 ms after, is dropped and not
  // queued.
  if (m_guard) co_return;
  m_guard = true;
  // A failure is held until the guard is released and rethrown only then; thrown straight through,
  // it would leave the button dead.
  const auto outcome = co_await settled(run(action));
  co_await m_container.get(clockProvider).delay(kGuardAfter);
  m_guard = false;
  if (!outcome) std::rethrow_exception(outcome.error());
}

Task<void> ConnectFlow::run(TapAction action) {
  ConnectionNotifier& connection = m_container.get(connectionNotifierProvider);
  if (action == TapAction::connect) co_await connect();
  if (action == TapAction::disconnect) co_await connection.toggleConnection();
  if (action == TapAction::abort) co_await connection.abortConnection();
}

Task<void> ConnectFlow::connect() {
  DialogNotifier& dialogs = m_container.get(dialogNotifierProvider);
  if (!co_await m_container.get(activeProfileProvider).future()) {
    m_tell(serviceTextOr("connPreparingLine", "正在获取线路…"), 3s, false);
    const bool imported = co_await m_container.get(autoSubImportProvider).forceImport();
    // A successful import is not taken as proof: the active profile is asked for again before
    // going on.
    if (!imported || !co_await m_container.get(activeProfileProvider).future()) {
      m_tell(serviceTextOr("connGetLineFailed", "获取线路失败，请检查网络后重试"), 4s, false);
      co_return;
    }
    // A profile imported just now connects without nodeCheckPasses; only one that was there before
    // has its node checked.
    if (!co_await dialogs.showExperimentalFeatureNotice()) co_return;
  } else {
    if (!co_await dialogs.showExperimentalFeatureNotice()) co_return;
    if (!co_await nodeCheckPasses()) co_return;
  }
  co_await m_container.get(connectionNotifierProvider).toggleConnection();
}

Task<bool> ConnectFlow::nodeCheckPasses() {
  NodeChoice& choice = m_container.get(nodeChoiceProvider);
  NodeLatencies& latencies = m_container.get(nodeLatenciesProvider);
  const std::optional<PlatformNode> selected = choice.selectedPlatformNodeNotifier().get();
  // With no node selected there is nothing to object to, so the connection goes ahead.
  if (!selected || !needsAnotherNode(*selected, latencies.of(*selected))) co_return true;
  const QString region = choice.autoSelectRegionCcNotifier().get();
  const RankedNode best = choice.findBestReachablePlatformNode(
      selected->name, region == kAllRegions ? std::nullopt : std::optional(region));
  // With automatic selection the better node is put in place and the same tap goes on to connect.
  // A node picked by hand is not replaced: the user gets a suggestion and this tap ends without
  // connecting.
  if (choice.autoSelectNodeNotifier().get()) {
    co_await choice.syncAutoSelectedPlatformNode(best.node, region);
    co_return true;
  }
  latencies.markTimedOut(selected->name);
  const QString title = localizeNodeTitle(best.node.name.isEmpty() ? QString("高速节点") : best.node.name,
                                          AuthI18n::currentLang() == "zh");
  m_tell(serviceText("cbSwitchHint", {{"name", title}, {"ping", best.delay}}), 3s, true);
  co_return false;
}

void ConnectFlow::followStatus(bool connecting) {
  // Stopping and zeroing come first in both directions, so every attempt starts from 0 and no old
  // timer keeps counting.
  m_timer.stop();
  m_seconds.set(0);
  if (connecting) m_timer.repeat(1s, [this] { tick(); });
}

void ConnectFlow::tick() {
  m_seconds.set(m_seconds.get() + 1);
  if (m_seconds.get() < kGiveUpAfterSeconds) return;
  // Stopped before the abort, so that no further tick can give up a second time while the status
  // still reads connecting.
  m_timer.stop();
  // Recorded in the same latencies that nodeCheckPasses consults.
  if (const auto node = m_container.get(nodeChoiceProvider).selectedPlatformNodeNotifier().get())
    m_container.get(nodeLatenciesProvider).markTimedOut(node->name);
  // Goes straight to the notifier and past m_guard, so the timeout works even while a tap is still
  // being handled.
  m_container.get(connectionNotifierProvider).abortConnection();
  m_tell(serviceTextOr("connTimeout", "当前线路连接超时，已为你断开，可点击右侧「切换」换到可用线路。"), 4s,
         false);
}

}  // namespace vesk
