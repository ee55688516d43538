// The user's choice about crash reports. No reporter is configured, so the choice is kept and nothing is
// sent.
#pragma once

#include "base/async_value.h"
#include "base/observable.h"
#include "core/logger/logger_controller.h"
#include "core/preferences/preference_store.h"

namespace vesk {

class AnalyticsController : public Owner {
public:
  explicit AnalyticsController(Container& container);

  Observable<AsyncValue<bool>> state() const { return m_state; }

  // Both do nothing while a change is under way. A failed write throws, and leaves the state loading.
  Task<void> enableAnalytics();
  Task<void> disableAnalytics();

private:
  Task<void> change(bool enabled);

  PreferenceStore& m_store;
  LoggerController& m_logs;
  State<AsyncValue<bool>> m_state;
};

inline constexpr Provider<AnalyticsController> analyticsControllerProvider{"analyticsControllerProvider"};

}  // namespace vesk
