#include "features/account/model/cycle_usage.h"

#include <cmath>

#include "base/text.h"

namespace vesk {

std::optional<CycleUsage> CycleUsage::from(const std::optional<Json>& record, DateTime now) {
  if (!record) return std::nullopt;
  const auto number = [&](const char* key) { return num(field(*record, key)); };
  const double quota = number("monthly_quota_gb").value_or(0);
  if (quota <= 0) return std::nullopt;

  const double extra = number("extra_quota_gb").value_or(0);
  const double total = number("total_quota_gb").value_or(quota + extra);
  return CycleUsage{.usedGb = std::max(0.0, number("cycle_used_gb").value_or(0)),
                    .totalGb = total > 0 ? total : quota,
                    .extraGb = std::max(0.0, extra),
                    .resetInDays = daysToReset(field(*record, "cycle_reset_at"), now)};
}

std::optional<double> CycleUsage::num(const Json& value) {
  const auto number = parseReal(toText(value));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> CycleUsage::daysToReset(const Json& value, DateTime now) {
  const auto reset = DateTime::parse(toText(value));
  if (!reset) return std::nullopt;
  const int days = int((*reset - now) / 24h);
  return days < 0 ? std::nullopt : std::optional(days + 1);
}

QString CycleUsage::label() const {
  return formatGigabytes(std::min(usedGb, totalGb)) + " / " + QString::number(totalGb, 'f', 0) + " GB";
}

QString formatGigabytes(double amount) {
  return QString::number(amount, 'f', amount >= 10 ? 0 : 1);
}

}  // namespace vesk
