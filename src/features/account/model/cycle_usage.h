// How much of its traffic an account has used in the current billing cycle.
#pragma once

#include <algorithm>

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

  double fraction() const { return std::clamp(usedGb / totalGb, 0.0, 1.0); }
  bool isWarn() const { return fraction() >= 0.7; }
  bool isDanger() const { return fraction() >= 0.9; }
  QString label() const;  // "7.5 / 100 GB"; never more than the total.

  double usedGb = 0;
  double totalGb = 0;  // Above 0, and counts `extraGb` in.
  double extraGb = 0;
  std::optional<int> resetInDays;
};

// With one decimal below 10, and none from there on.
QString formatGigabytes(double amount);

}  // namespace vesk
