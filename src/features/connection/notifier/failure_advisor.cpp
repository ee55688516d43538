#include "features/connection/notifier/failure_advisor.h"

#include "core/localization/auth_i18n.h"
#include "core/logger/logger.h"
#include "core/preferences/general_preferences.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/control_plane/data/client_events.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ConnectionNotifier"};
constexpr int kWarpFailuresBeforeAsking = 2;

}  // namespace

ConnectionErrorTexts FailureAdvisor::advise(const ConnectionFailure& failure) {
  const ConnectionErrorTexts texts =
      friendlyConnError(failure, m_container.get(Preferences::rootModeEnabled).get());
  auto& mode = m_container.get(ConfigOptions::serviceMode);
  if (texts.hint == kTunCancelledHint && mode.get() == ServiceMode::tun)
    mode.update(ServiceMode::systemProxy);
  return texts;
}

Task<void> FailureAdvisor::showError(const ConnectionErrorTexts& texts) {
  return m_container.get(connectionDialogsProvider).showConnectionError(texts.title, texts.message);
}

void FailureAdvisor::reportCoreFail(const ConnectionFailure& failure, const QString& where,
                                    const QString& hint) {
  const auto [kind, err] = failureKindAndErr(failure);
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail = events.sender({"platform", "os", "app"});
  detail.update(
      {{"where", where}, {"kind", kind}, {"hint", hint}, {"err", truncated(err, kLongestFailureText)}});
  events.reportClientEvent({"core_start_fail", detail});
}

Task<void> FailureAdvisor::maybeSuggestDisablingWarp(ConnectionFailure failure) {
  auto& warp = m_container.get(ConfigOptions::enableWarp);
  m_warpFailStreak = warp.get() ? m_warpFailStreak + 1 : 0;
  const bool termsRefused = failure.kind() == ConnectionFailure::Kind::missingWarpLicense;
  if (m_warpFailStreak < (termsRefused ? 1 : kWarpFailuresBeforeAsking)) co_return;

  try {
    const bool turnOff = co_await m_container.get(connectionDialogsProvider)
                             .showConfirmation([] { return serviceText("connWarpRetryTitle"); },
                                               [] { return serviceText("connWarpRetryMsg"); },
                                               [] { return serviceText("connWarpTurnOff"); });
    m_warpFailStreak = 0;
    if (!turnOff) co_return;
    co_await warp.update(false);
    ClientEvents& events = m_container.get(clientEventsProvider);
    Json detail = events.sender({"platform"});
    detail.update({{"where", "warp_auto_disabled"},
                   {"kind", failureKindAndErr(failure).kind},
                   {"streak", kWarpFailuresBeforeAsking}});
    events.reportClientEvent({"core_start_fail", detail});
  } catch (const std::exception&) {
    loggy.warning("warp hint failed", std::current_exception());
  }
}

}  // namespace vesk
