// What the payment stage shows for an order: the sum in yuan or the exact coin amount, the coin and its
// chain, and what its QR code holds.
#pragma once

#include "base/json.h"
#include "features/checkout/model/pay_methods.h"

namespace vesk {

struct PaymentOrder {
  Json plan;
  QString methodId;
  bool discountActive = false;
  QString payUrl;
  std::optional<Json> cryptoInfo;
  std::optional<double> amountCny;  // Recorded with the order, which keeps it whatever the catalogue does.
};

struct PaymentDetails {
  PayMethodOption method;
  double cny = 0;
  QString address;
  QString coinAmount;  // Exact.
  QString token;       // Upper case.
  QString chainLabel;
  QString qrContent;   // The address alone for a coin, the link for fiat.
  QString amountText;  // "¥25.00" or "3.5012 USDT".
};

PaymentDetails paymentDetailsOf(const PaymentOrder& order);

// The titles above the QR code: "alipay", "wechat" or "crypto".
QString scanKind(const QString& methodId);

}  // namespace vesk
