/*
 * Works out the texts and bar fills of the quota cards from one QuotaInput and the caller's time.
 * Each function first sorts out plans that have nothing to count and returns a complete fallback
 * for them, so the cards can show a result without further checks.
 */
#include "features/home/model/quota_figures.h"

#include "core/localization/auth_i18n.h"
#include "features/account/model/user_tier_status.h"
#include "features/home/model/home_status.h"

namespace vesk {
namespace {

QString tierTagOf(const QString& tier) {
  if (tier == "svip") return "SVIP";
  return tier == "vip" ? "VIP" : "FREE";
}

bool hasExpiryDate(const QuotaInput& input) {
  return input.expiryDate && !input.expiryDate->isEmpty();
}

}  // namespace

TrafficFigures trafficFigures(const QuotaInput& input, DateTime now) {
  TrafficFigures figures;
  figures.tierTag = tierTagOf(input.tier);
  figures.paid = isPaidTier(input.tier) && !isExpiredDate(input.expiryDate, now);
  // The early returns keep the defaults: a full bar and no amounts, with the tier tag already set.
  if (!figures.paid) return figures;
  figures.usage = CycleUsage::from(input.userInfo, now);
  // A total of zero has to leave here, since the fill below divides by it.
  if (!figures.usage || figures.usage->totalGb <= 0) return figures;
  const double total = figures.usage->totalGb;
  // Use beyond the quota reads as nothing left: 130 GB used of 100 gives 0, not -30.
  const double left = std::clamp(total - figures.usage->usedGb, 0.0, total);
  figures.remaining = formatGigabytes(left);
  figures.total = QString::number(std::round(total), 'f', 0);
  figures.fill = std::clamp(left / total, 0.0, 1.0);
  return figures;
}

QString quotaFooterText(const QuotaInput& input, DateTime now) {
  if (!isPaidTier(input.tier) || !hasExpiryDate(input)) return serviceText("homeUpgradeUnlock60");
  const QString date = shownDate(*input.expiryDate);
  const auto days = wholeDaysUntil(*input.expiryDate, now);
  // A date that cannot be parsed is still shown, only without a day count.
  if (!days) return serviceText("homeExpiresShort", {{"date", date}});
  if (*days < 0) return serviceText("homeExpiredOn", {{"date", date}});
  return serviceText("homeExpiresDaysLeft", {{"date", date}, {"d", *days}});
}

ValidityFigures validityFigures(const QuotaInput& input, DateTime now) {
  if (!isPaidTier(input.tier) || !hasExpiryDate(input))
    return {serviceTextOr("homeFreePlanStatus", "Free"),
            {},
            1,
            ValidityTone::none,
            serviceText("homeUpgradeUnlock60")};
  const QString date = shownDate(*input.expiryDate);
  const QString footer = serviceText("homeExpiresShort", {{"date", date}});
  const auto expiry = DateTime::parse(*input.expiryDate);
  if (!expiry) return {tierTagOf(input.tier), {}, 1, ValidityTone::ok, footer};
  const QString unit = " " + serviceTextOr("homeDaysUnit", "days");
  const qint64 hours = std::chrono::duration_cast<std::chrono::hours>(*expiry - now).count();
  if (hours < 0) return {"0", unit, 0, ValidityTone::expired, serviceText("homeExpiredOn", {{"date", date}})};
  // Rounds up, so a started day counts: 24 hours give 47 / 24 = 1, and 25 hours give 48 / 24 = 2.
  const qint64 daysLeft = (hours + 23) / 24;
  // The bar is full from 30 days on. 15 days fill half of it, and 1 day, about 0.033, is raised to
  // 0.06 so that a sliver stays visible. The tone turns at 5 days.
  return {QString::number(daysLeft), unit, std::clamp(double(daysLeft) / 30, 0.06, 1.0),
          daysLeft > 5 ? ValidityTone::ok : ValidityTone::ending, footer};
}

}  // namespace vesk
