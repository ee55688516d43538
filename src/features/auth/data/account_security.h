// The recovery code, the password and the end of the current account. None of these throws.
#pragma once

#include "features/auth/data/auth_service.h"
#include "features/auth/data/error_texts.h"

namespace vesk {

struct AccountDeletion {
  QString confirm;  // The word that the user typed.
  QString password;
  QString reason;
  QString reasonNote;
};

class AccountSecurity : public Owner {
public:
  explicit AccountSecurity(Container& container) : m_auth(container.get(authServiceProvider)) {}

  // The code, or the text to show. It counts once the user has confirmed it.
  Task<Result<QString, QString>> issueRecoveryCode();
  Task<ErrorText> confirmRecoveryCode(QString code);

  Task<ErrorText> changePassword(QString oldPassword, QString newPassword);
  // Signs out as well.
  Task<ErrorText> deleteAccount(AccountDeletion deletion);

private:
  AuthService& m_auth;
};

inline constexpr Provider<AccountSecurity> accountSecurityProvider{"accountSecurityProvider"};

}  // namespace vesk
