#include "features/account/model/user_tier_status.h"

namespace vesk {

bool isExpiredDate(const std::optional<QString>& date, DateTime now) {
  const auto expiry = DateTime::parse(date.value_or(QString()));
  return expiry && *expiry < now;
}

UserTierStatus resolveUserTierStatus(const std::optional<QString>& tier,
                                     const std::optional<QString>& expireDate, DateTime now) {
  const QString name = tier.value_or(QString()).toLower();
  if (!isPaidTier(name)) return UserTierStatus::free;
  if (isExpiredDate(expireDate, now)) return UserTierStatus::expired;
  return name == "svip" ? UserTierStatus::svip : UserTierStatus::vip;
}

}  // namespace vesk
