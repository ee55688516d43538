#include "features/speed_switch/speed_switch_controller.h"

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AutoSpeedSwitchService"};
constexpr double kSlowMbps = 8;
constexpr int kSlowWindowsBeforeSwitch = 2;
constexpr int kTrialWindows = 2;
constexpr int kTrialMisses = 3;
constexpr double kTrialGain = 1.3;
constexpr int kMostSwitches = 3;
constexpr Duration kSwitchPause = 30min;

QString oneDecimal(double value) {
  return QString::number(value, 'f', 1);
}

}  // namespace

AutoSpeedSwitchController::AutoSpeedSwitchController(Container& container, Selector selector)
    : Owner(&container),
      m_clock(container.get(clockProvider)),
      m_selector(std::move(selector)),
      m_memory(container),
      m_log(container) {}

void AutoSpeedSwitchController::onSessionStart() {
  m_slowStreak = 0;
  m_blacklist.clear();
  m_trial.reset();
  m_revertTarget.reset();
}

Task<bool> AutoSpeedSwitchController::onWindow(SpeedWindow window) {
  m_memory.record(window.nid, window.mbps);
  if (!(window.mbps > 0) || window.scope == PickScope::pinned) co_return false;

  if (m_trial && window.nid && window.nid == m_trial->candidate.nid) {
    co_await judgeTrial(window.mbps);
    co_return false;
  }
  if (m_trial && ++m_trial->misses == kTrialMisses) m_trial.reset();

  const bool isSlow = window.mbps < kSlowMbps && m_memory.of(window.nid).value_or(window.mbps) < kSlowMbps;
  m_slowStreak = isSlow ? m_slowStreak + 1 : 0;
  if (m_slowStreak < kSlowWindowsBeforeSwitch || !maySwitchNow()) co_return false;

  const QList<SwitchCandidate> candidates = m_selector.candidates();
  const auto plan = planSwitch(window, candidates);
  if (!plan) co_return false;

  m_revertTarget.reset();
  for (const SwitchCandidate& candidate : candidates) {
    if (window.nid && candidate.nid == window.nid) m_revertTarget = candidate;
  }
  loggy.info("自动切换:", plan->candidate.tag, " (now ", oneDecimal(window.mbps), " → 预期 ",
             oneDecimal(plan->toMbps), " Mbps, ",
             window.scope == PickScope::country ? "同国家内更快" : "更快的线路", ")");
  if (!co_await m_selector.switchTo(plan->candidate)) co_return false;
  m_log.add();
  m_slowStreak = 0;
  m_trial = {plan->candidate, window.mbps};
  co_return true;
}

Task<void> AutoSpeedSwitchController::judgeTrial(double mbps) {
  m_trial->misses = 0;
  m_trial->sumMbps += mbps;
  if (++m_trial->windows < kTrialWindows) co_return;

  const Trial trial = *std::exchange(m_trial, std::nullopt);
  const double average = trial.sumMbps / trial.windows;
  if (average >= kSlowMbps || average >= kTrialGain * trial.baselineMbps) co_return;

  m_blacklist.insert(trial.candidate.id());
  const auto back = m_revertTarget;
  if (!back) co_return;
  loggy.info("换到 ", trial.candidate.tag, " 没兑现(", oneDecimal(average), " Mbps),退回 ", back->tag);
  if (co_await m_selector.switchTo(*back)) co_return m_log.add();
  loggy.info("退回 ", back->tag, " 失败,用户仍在 ", trial.candidate.tag, " 上(已拉黑,下轮换别的)");
}

bool AutoSpeedSwitchController::maySwitchNow() const {
  const QList<DateTime> switches = m_log.recent();
  return switches.isEmpty() ||
         (switches.size() < kMostSwitches && m_clock.now() - std::ranges::max(switches) >= kSwitchPause);
}

std::optional<AutoSpeedSwitchController::SwitchPlan> AutoSpeedSwitchController::planSwitch(
    const SpeedWindow& window, const QList<SwitchCandidate>& candidates) const {
  SwitchPlan best;
  for (const SwitchCandidate& candidate : candidates) {
    const bool isCurrent =
        (candidate.nid && candidate.nid == window.nid) || candidate.tag == window.selectedTag;
    const bool isInScope = window.scope != PickScope::country || candidate.country == window.country;
    if (isCurrent || !isInScope || m_blacklist.contains(candidate.id())) continue;
    const double expected = m_memory.of(candidate.nid).value_or(candidate.advertisedMbps.value_or(0));
    if (expected > best.toMbps) best = {candidate, expected};
  }
  return best.toMbps >= std::max(2 * window.mbps, window.mbps + 4) ? std::optional(best) : std::nullopt;
}

}  // namespace vesk
