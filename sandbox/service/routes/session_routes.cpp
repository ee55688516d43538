// How a device gets a token, renews it and learns whose it is.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

Response tokenFor(ServiceState& state, const Account& account) {
  return jsonResponse({{"access_token", state.accounts.issueToken(account)}});
}

Response registerDevice(ServiceState& state, const Request& request) {
  const QString deviceId = request.text("device_id");
  if (deviceId.isEmpty() || request.text("platform") != "windows") throw Refusal{422, "Invalid device"};
  if (const Account* known = state.accounts.withDevice(deviceId)) return tokenFor(state, *known);
  if (request.json().value("no_create", false)) throw Refusal{404, "Unknown device"};

  const Account& account = state.accounts.create();
  state.accounts.attachDevice(account, deviceId);
  return tokenFor(state, account);
}

Response refreshToken(ServiceState& state, const Request& request) {
  return tokenFor(state, state.accounts.authenticate(request));
}

Response userInfo(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  return jsonResponse(
      {{"email", account.email.isEmpty() ? Json() : Json(account.email)}, {"tier", account.tier}});
}

}  // namespace

void addSessionRoutes(Router& router) {
  router.post("/api/auth/device-register", registerDevice);
  router.post("/api/auth/refresh-token", refreshToken);
  router.get("/api/user/me", userInfo);
}

}  // namespace vesk::sandbox
