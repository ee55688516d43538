#include "sandbox/service/accounts.h"

#include <QUuid>

namespace vesk::sandbox {

Account& Accounts::create() {
  return m_accounts.emplace_back(Account{.id = ++m_lastId});
}

Account* Accounts::withId(int id) {
  const auto found = std::ranges::find(m_accounts, id, &Account::id);
  return found == m_accounts.end() ? nullptr : &*found;
}

Account* Accounts::withEmail(const QString& email) {
  const auto found = std::ranges::find_if(m_accounts, [&](const Account& account) {
    return !email.isEmpty() && account.email.compare(email, Qt::CaseInsensitive) == 0;
  });
  return found == m_accounts.end() ? nullptr : &*found;
}

Account* Accounts::withDevice(const QString& deviceId) {
  return withId(m_devices.value(deviceId));
}

void Accounts::attachDevice(const Account& account, const QString& deviceId) {
  m_devices.insert(deviceId, account.id);
}

QString Accounts::issueToken(const Account& account) {
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  m_tokens.insert(token, account.id);
  return token;
}

Account& Accounts::authenticate(const Request& request) {
  Account* account = withId(m_tokens.value(request.bearerToken()));
  if (!account) throw Refusal{401, "Not authenticated"};
  return *account;
}

}  // namespace vesk::sandbox
