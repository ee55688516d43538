// The seven ways to pay, and what a method id tells the service: a fiat channel and gateway, or a coin
// and its chain.
#pragma once

#include <QList>
#include <QString>

namespace vesk {

struct PayMethodOption {
  QString id;
  QString title;
  QString subtitle;
  QString shortName;  // Inside other texts.
  bool isCrypto = false;
};

// In the order they are offered, with the texts of the current language.
QList<PayMethodOption> payMethodOptions();
// The first method stands in for an id that is none of them.
PayMethodOption payMethodOf(const QString& methodId);

bool isCoinMethod(const QString& methodId);

struct PaymentRoute {
  bool coin = false;
  QString channel;  // "alipay" or "wechat"; for a coin its token, "usdt" or "usdc".
  QString gateway;  // "xm" or "jlb"; for a coin its chain, such as "bsc".
};

PaymentRoute paymentRouteOf(const QString& methodId);
// The backup gateway of the same channel, and back.
QString otherGateway(const QString& gateway);

// The method of an order that only says how it was paid.
QString methodIdOfPayment(const QString& paymentMethod);

}  // namespace vesk
