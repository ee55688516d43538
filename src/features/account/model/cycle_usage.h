// How much of its traffic an account has used in the current billing cycle.
#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace vesk {

struct CycleUsage {
  // None for an account without a monthly quota.
  static std::optional<CycleUsage> from(const std::optional<Json>& record, DateTime now);

  // The service sends some numbers as texts.
  static std::optional<double> num(const Json& value);
  static std::optional<int> daysToReset(const Json& value, DateTime now);

  bool operator==(const CycleUsage&) const = default;

  double usedGb = 0;
  double totalGb = 0;  // Above 0, and counts `extraGb` in.
  double extraGb = 0;
  std::optional<int> resetInDays;
};

// With one decimal below 10, and none from there on.
QString formatGigabytes(double amount);

}  // namespace vesk
