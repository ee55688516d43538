#include "features/auth/data/device_registration.h"

#include "features/auth/data/auth_service.h"
#include "features/auth/data/device_identity.h"
#include "features/auth/data/error_texts.h"

namespace vesk {
namespace {

QString failureText(const ApiResponse& response) {
  const bool unreadable = response && (response->status == 200 || !tryParseJson(response->body));
  return unreadable ? statusText("errServer", response->status) : messageFrom(response, "errRegister");
}

}  // namespace

DeviceRegistration::DeviceRegistration(Container& container)
    : m_auth(container.get(authServiceProvider)),
      m_identity(container.get(deviceIdentityProvider)),
      m_recovery(container.get(recoveryHookProvider)) {}

Task<std::optional<QString>> DeviceRegistration::deviceRegister() {
  co_return (co_await deviceRegisterInner()).err;
}

Task<RegistrationResult> DeviceRegistration::deviceRegisterInner(RegistrationOptions options) {
  const AccountMark account = m_auth.session().mark();
  try {
    const RegistrationResult result = co_await requestToken(options.noCreate);
    // The user may have signed in meanwhile.
    if (result.token && options.persist && account.isCurrent()) {
      co_await m_auth.session().saveToken(*result.token);
    }
    co_return result;
  } catch (const std::exception&) {
    co_return {.err = exceptionText(std::current_exception())};
  }
}

Task<RegistrationResult> DeviceRegistration::requestToken(bool noCreate) {
  m_rateLimited = false;
  const bool known = !m_identity.deviceId(DeviceIdentity::Mint::never).isEmpty();
  Json body{{"device_id", m_identity.deviceId(DeviceIdentity::Mint::ifAbsent)}};
  if (noCreate) body["no_create"] = true;
  body = co_await m_identity.attachHardware(body);
  body["platform"] = "windows";

  const ApiResponse response = co_await m_auth.api().postWithFallback(
      {"/api/auth/device-register", AuthService::signInHeaders(), encodeJson(body)});
  m_rateLimited = hasStatus(response, 429);
  if (const auto token = accessTokenOf(response)) co_return {.token = token};

  // A recovery node is for getting back to an account, never for making one.
  if (!isConclusive(response) && !noCreate && known && m_recovery.canRecover()) {
    const auto retried =
        co_await settled(m_auth.api().controlOperation([this] { return requestToken(true); }));
    if (retried && retried->token) co_return *retried;
  }
  co_return {.err = failureText(response)};
}

}  // namespace vesk
