// The current account's record (tier, expiry, quota and so on), and what is kept of it for screens that
// cannot wait.
#pragma once

#include "base/memory_copy.h"
#include "base/stream.h"
#include "features/account/model/user_tier_status.h"
#include "features/auth/data/auth_service.h"

namespace vesk {

class UserInfo : public Owner {
public:
  explicit UserInfo(Container& container);

  // Never throws: without the service it gives the stored record, or just the cached tier and expiry.
  Task<std::optional<Json>> getUserInfo(Refresh refresh = Refresh::ifStale);

  std::optional<Json> cachedUserInfo() const;
  QString cachedTier() const;
  QString cachedStatus() const;  // "free", "paid" or "expired".
  std::optional<QString> cachedExpireDate() const;
  UserTierStatus cachedTierStatus() const;

  const Subject<> recordStored;  // The cached values have been replaced.

private:
  Task<std::optional<Json>> fetchUserInfo();
  void cacheStatus(const QString& tier, const QString& expireDate);
  std::optional<Json> fallback() const;

  AuthService& m_auth;
  PreferenceStore& m_store;
  const Clock& m_clock;
  MemoryCopy<Json> m_memory{m_clock, 30s};
  SingleFlight<std::optional<Json>> m_fetch{this};
};

inline constexpr Provider<UserInfo> userInfoProvider{"userInfoProvider"};

}  // namespace vesk
