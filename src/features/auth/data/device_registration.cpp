#include "features/auth/data/device_registration.h"

#include "core/preferences/preference_store.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/error_texts.h"
#include "features/auth/data/install_id.h"

namespace vesk {
namespace {

QString storedOr(PreferenceStore& store, const QString& key, const QString& fresh) {
  if (store.getLoose<QString>(key).value_or(QString()).isEmpty()) store.setString(key, fresh);
  return store.getLoose<QString>(key).value_or(fresh);
}

}  // namespace

DeviceRegistration::DeviceRegistration(Container& container)
    : m_container(container), m_auth(container.get(authServiceProvider)) {}

QString DeviceRegistration::deviceId() {
  PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  return storedOr(store, "vesk_device_id", getInstallId(m_container));
}

Task<std::optional<QString>> DeviceRegistration::deviceRegister() {
  co_return (co_await deviceRegisterInner()).err;
}

Task<RegistrationResult> DeviceRegistration::deviceRegisterInner(RegistrationOptions options) {
  Json body{{"device_id", deviceId()}};
  if (options.noCreate) body["no_create"] = true;
  body["platform"] = "windows";

  const ApiResponse response = co_await m_auth.api().postWithFallback(
      {"/api/auth/device-register", AuthService::signInHeaders(), encodeJson(body)});
  m_rateLimited = hasStatus(response, 429);
  if (!hasStatus(response, 200)) co_return {.err = refusalText(response, "errRegister")};
  const auto token = looseField<QString>(jsonBody(response), "access_token");
  if (!token || token->isEmpty()) co_return {.err = statusText("errServer", 200)};

  if (options.persist) co_await m_auth.session().saveToken(*token);
  co_return {.token = token};
}

}  // namespace vesk
