#include "features/checkout/data/local_orders.h"

#include "features/auth/data/session.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr qsizetype kKeptOrders = 30;

QString numberOf(const Json& order) {
  return looseField<QString>(order, "order_no").value_or(QString());
}

Json* findOrder(QList<Json>& orders, const QString& number) {
  const auto found = std::ranges::find(orders, number, numberOf);
  return number.isEmpty() || found == orders.end() ? nullptr : &*found;
}

Json merged(Json local, const Json& remote) {
  // The service may not have heard of the cancellation.
  const bool stillCancelled = field(local, "status") == "cancelled" && field(remote, "status") == "pending";
  local.update(remote);
  if (stillCancelled) local["status"] = "cancelled";
  return local;
}

}  // namespace

QList<Json> LocalOrders::getLocalRecentOrders() const {
  return objectsIn(storedJson(m_store, kLocalOrdersKey));
}

void LocalOrders::rememberLocalOrder(const Json& order) {
  if (numberOf(order).isEmpty()) return;
  QList<Json> orders = getLocalRecentOrders();
  if (Json* known = findOrder(orders, numberOf(order))) {
    known->update(order);
  } else {
    orders.prepend(order);
  }
  store(orders);
}

void LocalOrders::updateLocalOrderStatus(const QString& orderNo, const QString& status) {
  QList<Json> orders = getLocalRecentOrders();
  if (Json* known = findOrder(orders, orderNo)) {
    (*known)["status"] = status;
    store(orders);
  }
}

QList<Json> LocalOrders::mergeHistory(const QList<Json>& history) {
  QList<Json> local = getLocalRecentOrders();
  if (history.isEmpty()) return local;

  QList<Json> remote = history;
  for (Json& order : remote) {
    if (const Json* known = findOrder(local, numberOf(order))) order = merged(*known, order);
  }
  local.removeIf(
      [&](const Json& order) { return numberOf(order).isEmpty() || findOrder(remote, numberOf(order)); });
  store(local + remote);
  return local + remote;
}

void LocalOrders::store(const QList<Json>& orders) {
  storeJson(m_store, kLocalOrdersKey, orders.mid(0, kKeptOrders));
}

}  // namespace vesk
