/*
 * Posts the two traffic pack requests through the shared auth service and turns each reply into an
 * optional value, so that callers handle a lost answer apart from a refusal.
 */
#include "features/checkout/data/traffic_packs.h"

namespace vesk {

Task<std::optional<PackPurchase>> TrafficPacks::buyTrafficPack() {
  const ApiResponse response = co_await m_auth.post("/api/user/traffic-pack/buy", {{"packs", 1}}, 12s);
  const Json body = jsonBody(response);
  if (!body.is_object()) co_return std::nullopt;
  // A 200 may still carry an "error", so the status alone doesn't prove the purchase.
  if (response->status == 200) {
    const Json& error = field(body, "error");
    co_return PackPurchase{error.is_null() ? std::nullopt : std::optional(toText(error)), body};
  }

  // A refusal comes in two shapes: {"detail": {"reason": "no_cycle"}} and {"detail": "no_cycle"}
  // both give the error "no_cycle".
  const Json& detail = field(body, "detail");
  const Json& reason = detail.is_object() ? field(detail, "reason") : detail;
  co_return PackPurchase{reason.is_null() ? "unknown" : toText(reason), detail};
}

Task<std::optional<bool>> TrafficPacks::setAutoTopup(bool enabled) {
  const ApiResponse response =
      co_await m_auth.post("/api/user/traffic-pack/auto", {{"enabled", enabled}}, 10s);
  if (!isGranted(response)) co_return std::nullopt;
  // The reply's own value wins over the requested one, which stands in only when the reply leaves
  // it out.
  co_return looseField<bool>(jsonBody(response), "auto_topup_enabled").value_or(enabled);
}

}  // namespace vesk
