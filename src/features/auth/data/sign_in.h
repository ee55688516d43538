// The ways into an account. None of them throws, and a failed one leaves the session as it was. After a
// success the caller tells the AccountEvents.
#pragma once

#include "features/auth/data/auth_service.h"
#include "features/auth/data/error_texts.h"

namespace vesk {

class DeviceIdentity;

struct DetailedResult {
  ErrorText err;
  int status = 0;  // 0 without an answer. 409 says that the address belongs to an existing account.

  bool operator==(const DetailedResult&) const = default;
};

class SignIn : public Owner {
public:
  explicit SignIn(Container& container);

  Task<ErrorText> login(QString email, QString password);
  Task<ErrorText> registerAccount(QString email, QString password, QString code, QString inviteCode = {});
  Task<DetailedResult> sendVerifyCode(QString email);
  // Gives the device account an address. Without a code, and with an existing account's password, it merges
  // the two.
  Task<DetailedResult> bindEmail(QString email, QString password, QString code = {});

  // Each makes this a device of the account that issued the code.
  Task<ErrorText> pair(QString code);
  Task<ErrorText> claimRecoveryCode(QString code);

private:
  Task<ErrorText> overSomeRoute(std::function<Task<ErrorText>()> operation);
  Task<ErrorText> loginInner(QString email, QString password);
  bool isPaidDeviceAccount() const;
  Task<ErrorText> pairInner(QString code);
  Task<ErrorText> claimRecoveryCodeInner(QString code);
  Task<ApiResponse> presentCode(QString path, QString code);
  Task<ErrorText> adoptRecoveredSession(ApiResponse response);
  Task<ErrorText> startSession(ApiResponse response, QString email, QString refusalKey);

  Container& m_container;
  AuthService& m_auth;
  Session& m_session;
  DeviceIdentity& m_identity;
};

inline constexpr Provider<SignIn> signInProvider{"signInProvider"};

}  // namespace vesk
