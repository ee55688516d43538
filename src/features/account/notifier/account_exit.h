// Ending the current account on this device: signing out, or deleting the account. Both run to their end
// even when the page that started them has gone, and leave nothing of the account behind: no connection
// through its subscription, no token, no imported profile, no remembered order or node.
#pragma once

#include "base/stream.h"
#include "features/auth/data/account_security.h"

namespace vesk {

class AccountExit : public Owner {
public:
  explicit AccountExit(Container& container) : m_container(container) {}

  Task<void> signOut();
  // On success the account is gone and the device signed out.
  Task<ErrorText> deleteAccount(AccountDeletion deletion);

  const Subject<> ended;  // After each of them has cleared everything.

private:
  Task<void> clearAccount();

  Container& m_container;
};

inline constexpr Provider<AccountExit> accountExitProvider{"accountExitProvider"};

}  // namespace vesk
