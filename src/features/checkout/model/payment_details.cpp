/*
 * Gathers what the payment stage shows for one order. Both the yuan sum and the coin figures are
 * filled in for every order, and the method's isCrypto flag then selects which of them go into the
 * QR code and the amount text. Values recorded with the order come before those derived from the
 * plan or the method id.
 */
#include "features/checkout/model/payment_details.h"

#include "features/checkout/model/money.h"

namespace vesk {

PaymentDetails paymentDetailsOf(const PaymentOrder& order) {
  const Json info = order.cryptoInfo.value_or(Json::object());
  PaymentDetails details{.method = payMethodOf(order.methodId),
                         .cny = order.amountCny.value_or(displayPrice(order.plan, order.discountActive))};
  details.address = looseField<QString>(info, "usdt_address").value_or("");
  // The exact form is needed because the user copies this amount into a transfer, where rounding
  // would change what is paid.
  details.coinAmount = exactCoinAmount(looseField<double>(info, "pay_amount_usdt")
                                           .value_or(displayPriceUsdt(order.plan, order.discountActive)));
  details.token = looseField<QString>(info, "token")
                      .value_or(order.methodId.startsWith("usdc") ? "usdc" : "usdt")
                      .toUpper();
  // Without a recorded chain the part after the last underscore serves: "usdc_base" gives "base",
  // shown as "BASE".
  const QString chain = looseField<QString>(info, "chain").value_or(order.methodId.section('_', -1));
  details.chainLabel = chain == "bsc" ? "BSC (BEP-20)" : chain.toUpper();
  details.qrContent = details.method.isCrypto ? details.address : order.payUrl;
  details.amountText = details.method.isCrypto ? details.coinAmount + ' ' + details.token
                                               : "¥" + fixedDecimals(details.cny, 2);
  return details;
}

// Tested by prefix so that the main and backup gateways of a channel share one title.
QString scanKind(const QString& methodId) {
  if (methodId.startsWith("alipay")) return "alipay";
  if (methodId.startsWith("wechat")) return "wechat";
  return "crypto";
}

}  // namespace vesk
