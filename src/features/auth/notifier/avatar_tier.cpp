/*
 * Keeps the shown tier in step with the session and the user record. Construction accepts a record
 * that is not stale, while a user status event forces a new one. Without a login the tier is free.
 */
#include "features/auth/notifier/avatar_tier.h"

#include "features/auth/data/account_events.h"

namespace vesk {

AvatarTier::AvatarTier(Container& container) : Owner(container.lifetime()), m_container(container) {
  container.get(userStatusEventsProvider).addListener(this, [this] { refresh(Refresh::force); });
  refresh(Refresh::ifStale);
}

Task<void> AvatarTier::refresh(Refresh freshness) {
  if (!m_container.get(sessionProvider).isLoggedIn()) co_return m_tier.set(UserTierStatus::free);
  UserInfo& user = m_container.get(userInfoProvider);
  m_tier.set(user.cachedTierStatus());
  const std::optional<Json> record = co_await user.getUserInfo(freshness);
  // Without a record the cached tier set above stays in place.
  if (!record) co_return;
  m_tier.set(resolveUserTierStatus(looseField<QString>(*record, "tier"),
                                   looseField<QString>(*record, "expire_date"),
                                   m_container.get(clockProvider).now()));
}

}  // namespace vesk
