#include "features/account/model/account_summary.h"

#include "core/localization/auth_i18n.h"
#include "features/account/model/user_tier_status.h"

namespace vesk {

AccountSummary AccountSummary::from(const std::optional<Json>& record, const QString& storedEmail,
                                    DateTime now) {
  const Json& fields = record ? *record : Json();
  AccountSummary summary;
  summary.email = looseField<QString>(fields, "email").value_or("");
  if (summary.email.isEmpty()) summary.email = storedEmail;
  summary.hasPassword = looseField<bool>(fields, "has_password").value_or(summary.hasEmail());
  summary.deviceId = looseField<QString>(fields, "device_id").value_or("");
  summary.tier = looseField<QString>(fields, "tier").value_or("free");
  summary.expireDate = field(fields, "expire_date").is_null()
                           ? std::nullopt
                           : std::optional(toText(field(fields, "expire_date")));
  if (isPaidTier(summary.tier)) {
    summary.plan = isExpiredDate(summary.expireDate, now) ? PlanState::expired : PlanState::active;
  }
  summary.invited = !field(fields, "invited_by").is_null();
  return summary;
}

QString AccountSummary::tierLabel() const {
  switch (plan) {
    case PlanState::active: return serviceText(tier == "svip" ? "svipTier" : "vipTier");
    case PlanState::expired: return serviceTextOr("expiredBadge", "过期");
    case PlanState::free: break;
  }
  return serviceText("freeTier");
}

quint32 AccountSummary::tierColor() const {
  if (svip()) return 0xFF7B1FA2;
  if (plan == PlanState::active) return 0xFFD4A017;
  if (plan == PlanState::expired) return 0xFFEF5350;
  return 0xFF9E9E9E;
}

QString formatExpiryDate(const std::optional<QString>& date) {
  if (!date) return "-";
  return date->left(10);
}

QString formatExpiryWithDays(const std::optional<QString>& date, DateTime now) {
  if (!date) return "-";
  const QString day = formatExpiryDate(date);
  const auto expiry = DateTime::parse(*date);
  if (!expiry) return day;
  const auto days = qint64((*expiry - now) / 24h);
  if (days < 0) return serviceTextOr("expiryPast", "{d}（已过期）", {{"d", day}});
  return serviceTextOr("expiryLeft", "{d}（{n}天）", {{"d", day}, {"n", days}});
}

QString shortId(const QString& id) {
  if (id.isEmpty()) return "—";
  return id.left(8);
}

}  // namespace vesk
