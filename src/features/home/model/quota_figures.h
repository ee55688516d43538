// What the quota cards show of the plan: the traffic left in the cycle and how long the plan is valid.
#pragma once

#include "features/account/model/cycle_usage.h"

namespace vesk {

struct QuotaInput {
  QString tier;
  std::optional<QString> expiryDate;
  std::optional<Json> userInfo;
};

struct TrafficFigures {
  bool paid = false;
  std::optional<CycleUsage> usage;  // Only when paid, and only with a monthly quota.
  QString remaining;                // With a usage.
  QString total;
  double fill = 1;  // Of the bar: what is left of the total.
  QString tierTag;  // "SVIP", "VIP" or "FREE".
};

TrafficFigures trafficFigures(const QuotaInput& input, DateTime now);

// The narrow card's footer text.
QString quotaFooterText(const QuotaInput& input, DateTime now);

// The desktop validity card.
enum class ValidityTone { none, ok, ending, expired };

struct ValidityFigures {
  QString value;
  QString unit;  // Empty for none.
  double fill = 1;
  ValidityTone tone = ValidityTone::none;  // Of the bar.
  QString footer;
};

ValidityFigures validityFigures(const QuotaInput& input, DateTime now);

}  // namespace vesk
