#include "features/account/data/user_info.h"

#include "features/control_plane/data/stored_settings.h"

namespace vesk {

UserInfo::UserInfo(Container& container)
    : m_auth(container.get(authServiceProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_clock(container.get(clockProvider)) {
  m_auth.session().userInfoGeneration().listen(this, [this] {
    m_memory.drop();
    m_fetch.forget();
  });
}

Task<std::optional<Json>> UserInfo::getUserInfo(Refresh refresh) {
  if (refresh == Refresh::force) {
    m_fetch.forget();
  } else if (m_memory.isFresh()) {
    return readyTask(m_memory.value());
  }
  return m_fetch.run([this] { return fetchUserInfo(); });
}

Task<std::optional<Json>> UserInfo::fetchUserInfo() {
  Session& session = m_auth.session();
  const AccountMark account = session.mark();
  const AuthorizedResponse answer = co_await m_auth.withReauth([this] { return m_auth.get("/api/user/me"); });
  if (!account.isCurrent()) {
    if (!session.isLoggedIn()) co_return std::nullopt;
    co_return co_await getUserInfo();
  }
  if (answer.reauthRequired) session.setSessionExpired(true);
  // The service took the session, whatever the body says.
  if (hasStatus(answer.response, 200)) session.setSessionExpired(false);
  const auto record = objectOf(answer.response);
  if (!record) co_return fallback();

  m_memory.keep(*record);
  m_store.setString(kCachedUserInfoKey, answer.response->body);

  const Json& tier = field(*record, "tier");
  const Json& expiry = field(*record, "expire_date");
  if (tier.is_string()) m_store.set(kCachedTierKey, tier);
  if (tier.is_string() || tier.is_null()) cacheStatus(toText(tier), toText(expiry));
  recordStored.add();
  co_return record;
}

void UserInfo::cacheStatus(const QString& tier, const QString& expireDate) {
  if (!expireDate.isEmpty()) {
    m_store.setString(kCachedExpireDateKey, expireDate);
  } else if (tier == "free") {
    m_store.remove(kCachedExpireDateKey);
  } else if (!isPaidTier(tier)) {
    return;
  }
  const QString paidStatus = isExpiredDate(expireDate, m_clock.now()) ? "expired" : "paid";
  m_store.setString(kCachedStatusKey, isPaidTier(tier) ? paidStatus : "free");
}

std::optional<Json> UserInfo::fallback() const {
  if (auto stored = cachedUserInfo()) return stored;
  if (!m_store.containsKey(kCachedTierKey)) return std::nullopt;
  return Json{{"tier", cachedTier()}, {"expire_date", cachedExpireDate()}};
}

std::optional<Json> UserInfo::cachedUserInfo() const {
  return asObject(storedJson(m_store, kCachedUserInfoKey));
}

QString UserInfo::cachedTier() const {
  return m_store.getLoose<QString>(kCachedTierKey).value_or("free");
}

QString UserInfo::cachedStatus() const {
  return m_store.getLoose<QString>(kCachedStatusKey).value_or("free");
}

std::optional<QString> UserInfo::cachedExpireDate() const {
  return m_store.getLoose<QString>(kCachedExpireDateKey);
}

UserTierStatus UserInfo::cachedTierStatus() const {
  return resolveUserTierStatus(cachedTier(), cachedExpireDate(), m_clock.now());
}

}  // namespace vesk
