// Who is signed in, as the preference store remembers it. Both tokens are read here and nowhere else.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

class PreferenceStore;

// What the account operations keep about the current account. A change of account removes all of it.
inline constexpr char kCachedUserInfoKey[] = "vesk_cached_user_info";
inline constexpr char kCachedInviteInfoKey[] = "vesk_cached_invite_info";
inline constexpr char kCachedTierKey[] = "vesk_cached_tier";
inline constexpr char kCachedStatusKey[] = "vesk_cached_status";
inline constexpr char kCachedExpireDateKey[] = "vesk_cached_expire_date";
// Removed at sign-out only.
inline constexpr char kAutoSubImportedKey[] = "auto_sub_imported";
// Removed when another account takes over, or none.
inline constexpr char kLocalOrdersKey[] = "vesk_local_recent_orders_v1";

// Taken before a request, to tell whether its answer is still the current account's.
class AccountMark {
public:
  explicit AccountMark(Observable<int> generation)
      : m_generation(std::move(generation)), m_taken(m_generation.get()) {}

  bool isCurrent() const { return m_generation.get() == m_taken; }

private:
  Observable<int> m_generation;
  int m_taken;
};

class Session : public Owner {
public:
  explicit Session(Container& container);

  std::optional<QString> token() const;
  std::optional<QString> email() const;  // Absent for a device account.
  std::optional<QString> rememberedEmail() const;
  bool isLoggedIn() const;
  bool hasEmail() const;
  bool isSessionExpired() const;
  bool keepLoggedIn() const;
  bool canQuickLogin() const;

  // Counts the changes of account. An answer that was asked for under another count must not be stored.
  Observable<int> accountGeneration() const { return m_accountGeneration; }
  AccountMark mark() const { return AccountMark(m_accountGeneration); }
  // Counts the moments at which user information held in memory goes stale: those, and each
  // re-authentication.
  Observable<int> userInfoGeneration() const { return m_userInfoGeneration; }
  void dropUserInfo();

  // A change holds at once. Its task ends when it is on disk, and throws when it had to be taken back.

  // A new token for the same account.
  Task<void> saveToken(const QString& token);
  // Another account. Without an e-mail it is a device account, and the remembered e-mail stays.
  Task<void> saveAuth(const QString& token, const QString& email);
  // The same account, now with an address and perhaps a new token.
  Task<void> saveBoundEmail(const std::optional<QString>& token, const QString& email);
  void setSessionExpired(bool expired);

  // Returns to the session that the last logout() kept. Absent on success, else "no_session".
  Task<std::optional<QString>> quickLogin();
  // Without an argument, keepLoggedIn() decides.
  Task<void> logout(std::optional<bool> keepSession = {});

private:
  Task<void> resetAccountCaches();

  PreferenceStore& m_store;
  State<int> m_accountGeneration;
  State<int> m_userInfoGeneration;
};

inline constexpr Provider<Session> sessionProvider{"sessionProvider"};

}  // namespace vesk
