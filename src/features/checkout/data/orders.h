// Placing orders, following them and listing them. None of these throws.
#pragma once

#include "features/auth/data/auth_service.h"
#include "features/auth/model/service_result.h"

namespace vesk {

class LocalOrders;

// `source` names the place where the purchase started, and may be empty.
struct CoinOrder {
  int planId = 0;
  QString chain;
  QString token;  // "usdt" or "usdc".
  QString source;
};

struct CnyOrder {
  int planId = 0;
  QString channel;
  QString gateway;
  QString source;
};

class Orders : public Owner {
public:
  explicit Orders(Container& container);

  // {"order_no"}; getPayInfo() then says where to send how much.
  Task<ServiceResult> createOrder(const CoinOrder& order);
  // {"order_no", "pay_url"}
  Task<ServiceResult> createCNYOrder(const CnyOrder& order);

  Task<std::optional<Json>> getPayInfo(QString orderNo);
  // "pending", "paid" or another, final status.
  Task<std::optional<QString>> checkOrderStatus(QString orderNo);
  // Optimistic: the order shows as cancelled whatever the service says. False for a number that is none.
  Task<bool> cancelOrder(QString orderNo);

  // The service's history, after the orders that only this client knows.
  Task<QList<Json>> getMyOrders();

private:
  Task<ServiceResult> place(QString path, Json body, QString source);

  Container& m_container;
  AuthService& m_auth;
  LocalOrders& m_local;
};

inline constexpr Provider<Orders> ordersProvider{"ordersProvider"};

}  // namespace vesk
