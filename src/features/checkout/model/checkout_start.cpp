/*
 * Works out at which stage the checkout opens and with which values. Without an order the defaults
 * of CheckoutStart hold. With one, the means of paying are read first, since they decide between
 * the payment stage, the confirmation stage and a fresh start; only then are the plan and the
 * order's own figures filled in.
 */
#include "features/checkout/model/checkout_start.h"

#include "features/checkout/model/pay_methods.h"

namespace vesk {
namespace {

// A whole plan in the order is used untouched. Otherwise one is put together from the flat fields,
// with monthly VIP figures for what is missing and the tier taken from the name in any letter
// case.
Json planOfOrder(const Json& order) {
  if (field(order, "plan").is_object()) return field(order, "plan");
  const QString name = looseField<QString>(order, "plan_name").value_or("VIP 月付");
  const bool svip = name.toUpper().contains("SVIP");
  return {{"id", jsonWholeNumber(field(order, "plan_id")).value_or(5)},
          {"name", name},
          {"days", looseField<double>(order, "days").value_or(30)},
          {"price_cny", looseField<double>(order, "amount_cny").value_or(25.0)},
          {"price_usdt", looseField<double>(order, "amount_usdt").value_or(3.5)},
          {"tier", svip ? "svip" : "vip"},
          {"traffic_gb", svip ? 0.0 : 200.0}};
}

}  // namespace

CheckoutStart checkoutStartOf(const std::optional<Json>& resumeOrder) {
  if (!resumeOrder) return {};
  const Json& order = *resumeOrder;
  CheckoutStart start;
  // An order without "method_id" is mapped from its payment method, so "usdt" becomes "usdt_bsc".
  start.methodId =
      looseField<QString>(order, "method_id")
          .value_or(methodIdOfPayment(looseField<QString>(order, "payment_method").value_or("")));
  start.payUrl = looseField<QString>(order, "pay_url").value_or("");
  if (field(order, "crypto_info").is_object()) start.cryptoInfo = field(order, "crypto_info");
  const bool payable = !start.payUrl.isEmpty() || start.cryptoInfo;
  const bool namesPlan = field(order, "plan").is_object() || jsonWholeNumber(field(order, "plan_id"));
  // The method found above is kept even here, so the user's way to pay stays chosen at the plan
  // selection.
  if (!payable && !namesPlan) return start;

  start.plan = planOfOrder(order);
  start.tier = looseField<QString>(*start.plan, "tier") == "svip" ? "svip" : "vip";
  start.orderNo = looseField<QString>(order, "order_no").value_or("");
  start.amountCny = looseField<double>(order, "amount_cny");
  start.stage = payable ? CheckoutStage::payment : CheckoutStage::confirmOrder;
  // Nothing can be paid on this order as it stands, so its old sum is dropped and the plan's price
  // applies again.
  if (!payable) start.amountCny.reset();
  return start;
}

}  // namespace vesk
