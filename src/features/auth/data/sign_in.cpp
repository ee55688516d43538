/*
 * Sends the requests that put an account on this client and hands the answers to the session.
 * E-mail login and registration end in startSession, the two kinds of code in
 * adoptRecoveredSession, and both paths store the token through saveAuth. bindEmail instead adds
 * an address to the session that is already there. Refusals come back as texts, with the HTTP
 * status beside them where a caller must tell one refusal from another.
 */
#include "features/auth/data/sign_in.h"

#include "core/localization/auth_i18n.h"
#include "features/account/data/user_info.h"
#include "features/auth/data/device_identity.h"

namespace vesk {

SignIn::SignIn(Container& container)
    : m_container(container),
      m_auth(container.get(authServiceProvider)),
      m_session(m_auth.session()),
      m_identity(container.get(deviceIdentityProvider)) {}

Task<ErrorText> SignIn::overSomeRoute(std::function<Task<ErrorText>()> operation) {
  // An exception leaves settled as an empty outcome and becomes the network text, while a text
  // that the operation itself returned passes through unchanged.
  const auto outcome = co_await settled(m_auth.api().controlOperation(operation));
  co_return outcome ? *outcome : serviceText("errNet");
}

Task<ErrorText> SignIn::login(QString email, QString password) {
  // login is no coroutine, so its parameters are gone once it has returned the task. The lambda
  // therefore holds copies.
  return overSomeRoute([=, this] { return loginInner(email, password); });
}

Task<ErrorText> SignIn::loginInner(QString email, QString password) {
  // Signing in would leave the paid time behind with the device account, so that is given the address first.
  if (!currentRecoverySession() && isPaidDeviceAccount()) {
    const DetailedResult bound = co_await bindEmail(email, password);
    // Success ends here, because bindEmail has saved the address already. Status 0 ends here too:
    // either no answer came or the session could not be saved. A refusal with a status, say 403,
    // goes on to the plain login.
    if (!bound.err || bound.status == 0) co_return bound.err;
  }
  const Json body = co_await m_identity.attachDeviceIdentity({{"email", email}, {"password", password}},
                                                             DeviceIdentity::Mint::never);
  const ApiResponse response =
      co_await m_auth.api().postHedged({"/api/auth/login", AuthService::signInHeaders(), encodeJson(body)});
  co_return co_await startSession(response, email, "errLogin");
}

bool SignIn::isPaidDeviceAccount() const {
  return m_session.token() && !m_session.hasEmail() &&
         isPaidTier(m_container.get(userInfoProvider).cachedTier());
}

Task<ErrorText> SignIn::registerAccount(QString email, QString password, QString code, QString inviteCode) {
  Json body{{"email", email}, {"password", password}, {"code", code}};
  // Without an invitation the key is left out of the body rather than sent empty.
  if (!inviteCode.isEmpty()) body["invite_code"] = inviteCode;
  body = co_await m_identity.attachDeviceIdentity(body, DeviceIdentity::Mint::never);
  const ApiResponse response = co_await m_auth.api().postWithFallback(
      {"/api/auth/register", AuthService::signInHeaders(), encodeJson(body)});
  co_return co_await startSession(response, email, "errRegister");
}

Task<ErrorText> SignIn::startSession(ApiResponse response, QString email, QString refusalKey) {
  // The token decides, not the status. A 200 without a token is reported as a server error with
  // code 200, and other answers give the refusal's text.
  const auto token = accessTokenOf(response);
  if (token) co_return co_await errorTextOf(m_session.saveAuth(*token, email));
  co_return hasStatus(response, 200) ? statusText("errServer", 200) : refusalText(response, refusalKey);
}

Task<DetailedResult> SignIn::sendVerifyCode(QString email) {
  const ApiResponse response = co_await m_auth.api().postWithFallback(
      {"/api/auth/send-code", AuthService::signInHeaders(), encodeJson({{"email", email}})});
  if (isGranted(response)) co_return {.status = 200};
  // The status goes along because the binding form turns to merging on a 409.
  co_return {refusalText(response, "errSend"), statusOf(response)};
}

Task<DetailedResult> SignIn::bindEmail(QString email, QString password, QString code) {
  // Taken before the request, so that an account change during the wait can be noticed afterwards.
  const AccountMark account = m_session.mark();
  const ApiResponse response = co_await m_auth.postRenewing(
      "/api/auth/bind-email", {{"email", email}, {"password", password}, {"code", code}});
  if (!isGranted(response)) co_return {refusalText(response, "errBind"), statusOf(response)};
  // The service has bound the address, but to an account that is no longer current. Saving now
  // would put the address on the wrong session, so only the success is reported.
  if (!account.isCurrent()) co_return {.status = 200};
  const ErrorText error = co_await errorTextOf(m_session.saveBoundEmail(accessTokenOf(response), email));
  // A failed save gives status 0, which makes loginInner stop with this error instead of sending a
  // login.
  co_return {error, error ? 0 : 200};
}

Task<ErrorText> SignIn::pair(QString code) {
  return overSomeRoute([=, this] { return pairInner(code); });
}

Task<ErrorText> SignIn::pairInner(QString code) {
  const ApiResponse response = co_await presentCode("/api/auth/pair", code);
  if (!hasStatus(response, 200)) co_return refusalText(response, "errPair");
  co_return co_await adoptRecoveredSession(response);
}

Task<ErrorText> SignIn::claimRecoveryCode(QString code) {
  return overSomeRoute([=, this] { return claimRecoveryCodeInner(code); });
}

Task<ErrorText> SignIn::claimRecoveryCodeInner(QString code) {
  const ApiResponse response = co_await presentCode("/api/auth/recovery-code/claim", code);
  if (!hasStatus(response, 200)) co_return messageFrom(response, "errServer");
  co_return co_await adoptRecoveredSession(response);
}

Task<ApiResponse> SignIn::presentCode(QString path, QString code) {
  // Trimming here serves both callers, so a recovery code pasted with spaces around it still
  // works.
  const Json body =
      co_await m_identity.attachDeviceIdentity({{"code", code.trimmed()}}, DeviceIdentity::Mint::ifAbsent);
  co_return co_await m_auth.post(path, body);
}

Task<ErrorText> SignIn::adoptRecoveredSession(ApiResponse response) {
  const auto token = accessTokenOf(response);
  if (!token) co_return serviceText("errPairResp");
  // A missing address becomes an empty string and does not stop the sign-in. Only the token is
  // required.
  const QString email = looseField<QString>(jsonBody(response), "email").value_or(QString());
  co_return co_await errorTextOf(m_session.saveAuth(*token, email));
}

}  // namespace vesk
