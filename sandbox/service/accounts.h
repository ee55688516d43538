// The accounts that the sandbox service knows, and the tokens that it has issued for them.
#pragma once

#include "sandbox/service/server/message.h"

#include <QHash>
#include <list>

namespace vesk::sandbox {

struct Account {
  int id = 0;
  QString email;  // Empty for a device account.
  QString password;
  QString tier = "free";
};

class Accounts {
public:
  // References stay valid while the account exists.
  Account& create();
  Account* withEmail(const QString& email);
  Account* withDevice(const QString& deviceId);
  void attachDevice(const Account& account, const QString& deviceId);

  QString issueToken(const Account& account);
  void revokeTokens() { m_tokens.clear(); }
  // The account of the request's bearer token; refuses with 401 when there is none.
  Account& authenticate(const Request& request);

private:
  Account* withId(int id);

  std::list<Account> m_accounts;
  QHash<QString, int> m_devices;
  QHash<QString, int> m_tokens;
  int m_lastId = 0;
};

}  // namespace vesk::sandbox
