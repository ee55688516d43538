#include "features/auth/data/account_security.h"

#include "core/localization/auth_i18n.h"

namespace vesk {

Task<Result<QString, QString>> AccountSecurity::issueRecoveryCode() {
  const ApiResponse response = co_await m_auth.post("/api/auth/recovery-code", Json::object());
  if (!hasStatus(response, 200)) co_return fail(messageFrom(response, "errServer"));
  const QString code = looseField<QString>(jsonBody(response), "code").value_or(QString());
  if (code.isEmpty()) co_return fail(serviceText("errPairResp"));
  co_return code;
}

Task<ErrorText> AccountSecurity::confirmRecoveryCode(QString code) {
  const ApiResponse response =
      co_await m_auth.post("/api/auth/recovery-code/confirm", {{"code", code.trimmed()}});
  if (!isGranted(response)) co_return messageFrom(response, "errServer");
  m_auth.session().dropUserInfo();
  co_return std::nullopt;
}

Task<ErrorText> AccountSecurity::changePassword(QString oldPassword, QString newPassword) {
  const AccountMark account = m_auth.session().mark();
  const ApiResponse response = co_await m_auth.post(
      "/api/user/change-password", {{"old_password", oldPassword}, {"new_password", newPassword}});
  if (!isGranted(response)) co_return refusalText(response, "errModify");
  const auto token = accessTokenOf(response);
  if (token && account.isCurrent()) co_await settled(m_auth.session().saveToken(*token));
  co_return std::nullopt;
}

Task<ErrorText> AccountSecurity::deleteAccount(AccountDeletion deletion) {
  const AccountMark account = m_auth.session().mark();
  const Json body{{"password", deletion.password},
                  {"confirm", deletion.confirm},
                  {"reason", deletion.reason},
                  {"reason_note", deletion.reasonNote}};
  const ApiResponse response = co_await m_auth.post("/api/user/delete-account", body, 10s);
  if (!response) co_return serviceText("errNetShort");
  if (!isGranted(response)) {
    const Json detail = detailOf(response);
    co_return detail.is_null() ? refusalText(response, "errLogout") : toText(detail);
  }
  if (!account.isCurrent()) co_return std::nullopt;
  co_return co_await errorTextOf(m_auth.session().logout(false));
}

}  // namespace vesk
