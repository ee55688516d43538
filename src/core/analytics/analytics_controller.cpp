#include "core/analytics/analytics_controller.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AnalyticsController"};
constexpr const char* kKey = "enable_analytics";

}  // namespace

AnalyticsController::AnalyticsController(Container& container)
    : m_store(container.get(sharedPreferencesProvider)),
      m_logs(container.get(loggerControllerProvider)),
      m_state(jsonAs<bool>(m_store.get(kKey)).value_or(true)) {}

Task<void> AnalyticsController::enableAnalytics() {
  return change(true);
}

Task<void> AnalyticsController::disableAnalytics() {
  return change(false);
}

Task<void> AnalyticsController::change(bool enabled) {
  if (!m_state.get().hasValue()) co_return;
  loggy.debug(enabled ? "enabling analytics" : "disabling analytics");
  const bool wasEnabled = m_state.get().value();
  m_state.set({});
  if (!enabled || !wasEnabled) co_await m_store.setBool(kKey, enabled);
  m_logs.removePrinter("analytics");
  m_state.set(enabled);
}

}  // namespace vesk
