// What every account operation builds on: requests in the name of the current session, and the renewal of its
// token. The operations themselves are small classes beside this one, one for each topic.
#pragma once

#include "base/single_flight.h"
#include "features/auth/data/session.h"
#include "features/control_plane/data/service_api.h"

namespace vesk {

inline constexpr char kReauthRequired[] = "reauth_required";

// The outcome of a request under the 401 rule.
struct AuthorizedResponse {
  ApiResponse response;
  bool reauthRequired = false;  // Then `response` is the first 401.
};

// Whether a read may be answered from a cache that is still fresh.
enum class Refresh { ifStale, force };

// The token that a 200 brings, unless it is empty.
std::optional<QString> accessTokenOf(const ApiResponse& response);

class AuthService : public Owner {
public:
  explicit AuthService(Container& container);

  Session& session() const { return m_session; }
  ServiceApi& api() const { return m_api; }

  HttpHeaders headers() const;
  static HttpHeaders anonHeaders();
  // For the requests that lead to a session: registration, sign-in and verification codes.
  static HttpHeaders signInHeaders() { return {{"Content-Type", "application/json"}}; }

  // Requests with headers(). A null body is none.
  Task<ApiResponse> get(const QString& path, Duration timeout = 5s) const;
  Task<ApiResponse> post(const QString& path, const Json& body = {}, Duration timeout = 5s) const;

  // The 401 rule: a refused token is renewed once, and `send` is then called once more. A request is never
  // repeated for another account than the one it was made for.
  Task<AuthorizedResponse> withReauth(std::function<Task<ApiResponse>()> send);
  // get() and post() under that rule.
  Task<ApiResponse> getRenewing(QString path, Duration timeout = 5s);
  Task<ApiResponse> postRenewing(QString path, Json body = {}, Duration timeout = 5s);

  // Gets a new token for the same account by registering the device again. Absent on success, else
  // kReauthRequired.
  Task<std::optional<QString>> reauth();
  Task<bool> refreshToken();

private:
  Task<bool> reauthInner();
  Task<std::optional<QString>> emailForToken(QString token);
  Task<bool> refreshTokenInner();
  void reportRefreshFailure(const ApiResponse& response);

  Container& m_container;
  Session& m_session;
  ServiceApi& m_api;
  SingleFlight<bool> m_reauth{this};
  SingleFlight<bool> m_refresh{this};
};

inline constexpr Provider<AuthService> authServiceProvider{"authServiceProvider"};

}  // namespace vesk
