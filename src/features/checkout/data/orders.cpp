#include "features/checkout/data/orders.h"

#include "base/uri.h"
#include "core/localization/auth_i18n.h"
#include "features/checkout/data/local_orders.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

Result<QString> orderPath(const QString& action, const QString& orderNo) {
  return attempt([&] { return urlPath({"api", "orders", action, orderNo}); });
}

}  // namespace

Orders::Orders(Container& container)
    : m_container(container),
      m_auth(container.get(authServiceProvider)),
      m_local(container.get(localOrdersProvider)) {}

Task<ServiceResult> Orders::createOrder(const CoinOrder& order) {
  return place("/api/orders/",
               {{"plan_id", order.planId},
                {"chain", order.chain},
                {"token", order.token},
                {"payment_method", order.token}},
               order.source);
}

Task<ServiceResult> Orders::createCNYOrder(const CnyOrder& order) {
  return place("/api/pay/create",
               {{"plan_id", order.planId}, {"channel", order.channel}, {"gateway", order.gateway}},
               order.source);
}

Task<ServiceResult> Orders::place(QString path, Json body, QString source) {
  if (!source.isEmpty()) body["source"] = source;
  const AuthorizedResponse answer =
      co_await m_auth.withReauth([=, this] { return m_auth.post(path, body, 30s); });
  if (answer.reauthRequired) co_return fail(ServiceRefusal{401, serviceText("sessionExpired"), true});
  co_return resultOf(answer.response);
}

Task<std::optional<Json>> Orders::getPayInfo(QString orderNo) {
  const auto path = orderPath("pay-info", orderNo);
  if (!path) co_return std::nullopt;
  co_return objectOf(co_await m_auth.get(*path, 10s));
}

Task<std::optional<QString>> Orders::checkOrderStatus(QString orderNo) {
  const auto path = orderPath("status", orderNo);
  if (!path) co_return std::nullopt;
  const ApiResponse response = co_await m_auth.get(*path, 8s);
  if (const auto order = objectOf(response)) co_return looseField<QString>(*order, "status");
  const ReadFailure failure = readFailureOf(response);
  m_container.get(clientEventsProvider).reportApiFail("order_status", failure.stage, failure.err, 1h);
  co_return std::nullopt;
}

Task<bool> Orders::cancelOrder(QString orderNo) {
  const auto path = orderPath("cancel", orderNo);
  if (!path) co_return false;
  m_local.updateLocalOrderStatus(orderNo, "cancelled");
  co_await m_auth.post(*path, {}, 8s);
  co_return true;
}

Task<QList<Json>> Orders::getMyOrders() {
  const AccountMark account = m_auth.session().mark();
  const auto history = objectOf(co_await m_auth.get("/api/user/orders", 10s));
  if (!history || !account.isCurrent()) co_return m_local.getLocalRecentOrders();
  co_return m_local.mergeHistory(objectsIn(field(*history, "orders")));
}

}  // namespace vesk
