#include "sandbox/service/accounts.h"

#include <QUuid>

namespace vesk::sandbox {

Account& Accounts::create() {
  const QString inviteCode = QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
  return m_accounts.emplace_back(Account{.id = ++m_lastId,
                                         .subscriptionId = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         .inviteCode = inviteCode});
}

void Accounts::remove(const Account& account) {
  m_accounts.remove_if([id = account.id](const Account& each) { return each.id == id; });
}

Account* Accounts::withId(int id) {
  return find([&](const Account& account) { return account.id == id; });
}

Account* Accounts::withEmail(const QString& email) {
  return find([&](const Account& account) {
    return !email.isEmpty() && account.email.compare(email, Qt::CaseInsensitive) == 0;
  });
}

Account* Accounts::withDevice(const QString& deviceId) {
  return find(
      [&](const Account& account) { return std::ranges::count(account.devices, deviceId, &Device::id); });
}

Account* Accounts::withInviteCode(const QString& code) {
  return find([&](const Account& account) {
    return !code.isEmpty() &&
           QStringList{account.inviteCode, account.customInviteCode}.contains(code, Qt::CaseInsensitive);
  });
}

void Accounts::attachDevice(Account& account, const QString& deviceId) {
  if (Account* former = withDevice(deviceId)) {
    former->devices.removeIf([&](const Device& device) { return device.id == deviceId; });
  }
  account.devices.prepend({deviceId});
}

QString Accounts::issueToken(const Account& account) {
  const QString token = QUuid::createUuid().toString(QUuid::Id128);
  m_tokens.insert(token, account.id);
  return token;
}

void Accounts::revokeTokens(const Account& account) {
  for (const QString& token : m_tokens.keys(account.id)) m_tokens.remove(token);
}

Account& Accounts::authenticate(const Request& request) {
  Account* account = withId(m_tokens.value(request.bearerToken()));
  if (!account) throw Refusal{401, "Not authenticated"};
  return *account;
}

}  // namespace vesk::sandbox
