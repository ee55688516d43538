// The accounts that the sandbox service knows, and the tokens that it has issued for them.
#pragma once

#include "sandbox/service/account.h"
#include "sandbox/service/server/message.h"

#include <list>

namespace vesk::sandbox {

class Accounts {
public:
  // References stay valid while the account exists.
  Account& create();
  void remove(const Account& account);

  // Null when no account passes the test.
  template <class Test>
  Account* find(Test test) {
    const auto found = std::ranges::find_if(m_accounts, test);
    return found == m_accounts.end() ? nullptr : &*found;
  }
  Account* withId(int id);
  Account* withEmail(const QString& email);
  Account* withDevice(const QString& deviceId);
  Account* withInviteCode(const QString& code);

  // Takes the device from the account that had it.
  void attachDevice(Account& account, const QString& deviceId);

  QString issueToken(const Account& account);
  void revokeTokens() { m_tokens.clear(); }
  void revokeTokens(const Account& account);
  // The account of the request's bearer token; refuses with 401 when there is none.
  Account& authenticate(const Request& request);

private:
  std::list<Account> m_accounts;
  QHash<QString, int> m_tokens;
  int m_lastId = 0;
};

}  // namespace vesk::sandbox
