// What follows a failed connect or reconnect: the dialog, the report, and the offer to turn WARP off.
#pragma once

#include "base/container.h"
#include "features/connection/model/failure_texts.h"

namespace vesk {

class FailureAdvisor : public Owner {
public:
  explicit FailureAdvisor(Container& container) : Owner(&container), m_container(container) {}

  // A cancelled prompt for TUN also switches back to the system proxy, as the texts then say.
  ConnectionErrorTexts advise(const ConnectionFailure& failure);
  Task<void> showError(const ConnectionErrorTexts& texts);
  void reportCoreFail(const ConnectionFailure& failure, const QString& where, const QString& hint);

  // Asks from the second failure in a row with WARP on, and at once when its terms were refused. Never
  // throws.
  Task<void> maybeSuggestDisablingWarp(ConnectionFailure failure);
  void resetWarpFailStreak() { m_warpFailStreak = 0; }

private:
  Container& m_container;
  int m_warpFailStreak = 0;
};

}  // namespace vesk
