// What an account's tier and expiry date amount to.
#pragma once

#include "base/date_time.h"
#include "base/enum_names.h"

namespace vesk {

enum class UserTierStatus { free, vip, svip, expired };

constexpr auto enumNames(UserTierStatus) {
  return std::array{"free", "vip", "svip", "expired"};
}

inline bool isPaidTier(const QString& tier) {
  return tier == "vip" || tier == "svip";
}

// A date that is missing or unreadable has not expired.
bool isExpiredDate(const std::optional<QString>& date, DateTime now);

// The tier may be in any letter case.
UserTierStatus resolveUserTierStatus(const std::optional<QString>& tier,
                                     const std::optional<QString>& expireDate, DateTime now);

}  // namespace vesk
