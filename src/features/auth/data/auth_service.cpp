#include "features/auth/data/auth_service.h"

#include "features/auth/data/device_registration.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

// A browser's, so that the requests do not stand out on a filtered network.
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/125.0.0.0 Mobile "
    "Safari/537.36";

HttpHeaders headersFor(const std::optional<QString>& token) {
  HttpHeaders headers = AuthService::anonHeaders();
  if (token) headers.append({"Authorization", "Bearer " + *token});
  return headers;
}

QString normalised(const std::optional<QString>& email) {
  return email.value_or(QString()).trimmed().toLower();
}

}  // namespace

std::optional<QString> accessTokenOf(const ApiResponse& response) {
  const auto token = looseField<QString>(jsonBody(response), "access_token");
  return hasStatus(response, 200) && token != "" ? token : std::nullopt;
}

AuthService::AuthService(Container& container)
    : m_container(container),
      m_session(container.get(sessionProvider)),
      m_api(container.get(serviceApiProvider)) {}

HttpHeaders AuthService::anonHeaders() {
  return {
      {"Content-Type", "application/json; charset=utf-8"}, {"User-Agent", kUserAgent}, {"X-Client", "app"}};
}

HttpHeaders AuthService::headers() const {
  return headersFor(m_session.token());
}

Task<ApiResponse> AuthService::get(const QString& path, Duration timeout) const {
  return m_api.getWithFallback({.path = path, .headers = headers(), .timeout = timeout});
}

Task<ApiResponse> AuthService::post(const QString& path, const Json& body, Duration timeout) const {
  return m_api.postWithFallback(
      {path, headers(), body.is_null() ? std::nullopt : std::optional(encodeJson(body)), timeout});
}

Task<AuthorizedResponse> AuthService::withReauth(std::function<Task<ApiResponse>()> send) {
  const AccountMark account = m_session.mark();
  const ApiResponse first = co_await send();
  if (!hasStatus(first, 401) || !account.isCurrent()) co_return {first};
  const bool refused = (co_await reauth()).has_value();
  if (!account.isCurrent()) co_return {first};
  if (refused) co_return {first, true};
  co_return {co_await send()};
}

Task<ApiResponse> AuthService::getRenewing(QString path, Duration timeout) {
  co_return (co_await withReauth([=, this] { return get(path, timeout); })).response;
}

Task<ApiResponse> AuthService::postRenewing(QString path, Json body, Duration timeout) {
  co_return (co_await withReauth([=, this] { return post(path, body, timeout); })).response;
}

Task<std::optional<QString>> AuthService::reauth() {
  if (!m_session.token()) co_return kReauthRequired;
  const auto renew = [this] { return m_api.controlOperation([this] { return reauthInner(); }); };
  if ((co_await settled(m_reauth.run(renew))).value_or(false)) co_return std::nullopt;
  co_return kReauthRequired;
}

Task<bool> AuthService::reauthInner() {
  const auto token = m_session.token();
  const auto email = m_session.email();
  if (!token) co_return false;

  DeviceRegistration& registration = m_container.get(deviceRegistrationProvider);
  const auto renewed =
      (co_await registration.deviceRegisterInner({.noCreate = true, .persist = false})).token;
  if (!renewed) co_return false;
  // The device may belong to another account than the one that is signed in.
  if (!normalised(email).isEmpty()) {
    if (normalised(co_await emailForToken(*renewed)) != normalised(email)) co_return false;
  }
  if (m_session.token() != token || m_session.email() != email) co_return false;

  co_await m_session.saveToken(*renewed);
  m_session.dropUserInfo();
  co_return true;
}

Task<std::optional<QString>> AuthService::emailForToken(QString token) {
  const ApiResponse response =
      co_await m_api.getWithFallback({.path = "/api/user/me", .headers = headersFor(token), .timeout = 10s});
  co_return hasStatus(response, 200) ? looseField<QString>(jsonBody(response), "email") : std::nullopt;
}

Task<bool> AuthService::refreshToken() {
  if (!m_session.isLoggedIn()) co_return false;
  const auto refresh = [this] { return m_api.controlOperation([this] { return refreshTokenInner(); }); };
  co_return (co_await settled(m_refresh.run(refresh))).value_or(false);
}

Task<bool> AuthService::refreshTokenInner() {
  if (!m_session.isLoggedIn()) co_return false;
  const auto token = m_session.token();
  const ApiResponse response = co_await post("/api/auth/refresh-token");
  if (m_session.token() != token) co_return false;

  if (hasStatus(response, 401)) {
    const bool refused = (co_await reauth()).has_value();
    if (refused && m_session.token() == token) m_session.setSessionExpired(true);
    co_return !refused;
  }
  const auto renewed = accessTokenOf(response);
  if (!renewed) {
    reportRefreshFailure(response);
    co_return false;
  }
  co_await m_session.saveToken(*renewed);
  co_return true;
}

void AuthService::reportRefreshFailure(const ApiResponse& response) {
  const auto report = [this](const QString& stage, const QString& err) {
    m_container.get(clientEventsProvider).reportApiFail("token_refresh", stage, err, 6h);
  };
  if (!response) return report("pool_down", {});
  if (response->status != 200) return report("http", concat("HTTP ", response->status));
  const auto body = attempt([&] { return parseJson(response->body); });
  report(body ? "no_token" : "unparsable", body ? QString() : toText(body.error()));
}

}  // namespace vesk
