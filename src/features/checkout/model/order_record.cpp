/*
 * Builds the JSON record of a freshly placed order from the plan, the prices in force and the
 * payment route. The route decides which payment fields are written, and the steps follow the key
 * order, so moving one would move its keys in the record. checkoutStartOf reads several of these
 * keys back, among them "plan", "method_id", "pay_url" and "crypto_info", so their names must
 * agree there.
 */
#include "features/checkout/model/order_record.h"

#include "features/checkout/model/money.h"
#include "features/checkout/model/pay_methods.h"

namespace vesk {

// The keys stand in the order in which the order history lists them.
Json localOrderRecord(const PlacedOrder& order) {
  const PaymentRoute route = paymentRouteOf(order.methodId);
  Json record{{"order_no", order.orderNo},
              {"plan_id", jsonWholeNumber(field(order.plan, "id")).value_or(0)},
              {"plan_name", looseField<QString>(order.plan, "name").value_or("VIP 套餐")},
              {"days", jsonWholeNumber(field(order.plan, "days")).value_or(30)},
              {"amount_cny", displayPrice(order.plan, order.discountActive)},
              {"amount_usdt", displayPriceUsdt(order.plan, order.discountActive)}};
  const Json info = order.cryptoInfo.value_or(Json::object());
  if (route.coin) {
    // The exact amount asked for in the coin info comes first; the plan's USDT price is only the
    // substitute.
    record["pay_amount_usdt"] = looseField<double>(info, "pay_amount_usdt")
                                    .value_or(displayPriceUsdt(order.plan, order.discountActive));
  }
  record["payment_method"] = route.channel;
  record["method_id"] = order.methodId;
  if (route.coin) {
    record["crypto_info"] = info;
  } else {
    record["pay_url"] = order.payUrl;
  }
  // The whole plan is stored beside the flat fields, and a resumed order prefers it to rebuilding
  // one from them.
  record.update({{"plan", order.plan},
                 {"status", "pending"},
                 {"created_at", order.createdAt.toLocal().toQDateTime().toString(Qt::ISODateWithMs)}});
  return record;
}

}  // namespace vesk
