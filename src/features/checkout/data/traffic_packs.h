// Extra traffic for the running cycle, paid from the account's balance. None of these throws.
#pragma once

#include "features/auth/data/auth_service.h"

namespace vesk {

struct PackPurchase {
  // Absent when the pack was bought. Else "insufficient_balance", "no_cycle", "auto_cap_reached",
  // "user_disabled", "unknown" or a text of the service.
  std::optional<QString> error;
  Json details;  // What the service said about the purchase or the refusal.
};

class TrafficPacks : public Owner {
public:
  explicit TrafficPacks(Container& container) : m_auth(container.get(authServiceProvider)) {}

  // Absent without a readable answer.
  Task<std::optional<PackPurchase>> buyTrafficPack();
  // The setting that now holds; absent when it was not taken.
  Task<std::optional<bool>> setAutoTopup(bool enabled);

private:
  AuthService& m_auth;
};

inline constexpr Provider<TrafficPacks> trafficPacksProvider{"trafficPacksProvider"};

}  // namespace vesk
