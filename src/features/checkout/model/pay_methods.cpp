/*
 * Lists the ways to pay and translates between method ids and what the service calls them. An id
 * is a channel or token, an underscore, then a gateway or chain, and the functions read these
 * parts by prefix and suffix without consulting the list. A new method must therefore keep to this
 * pattern, or it would be routed as Alipay.
 */
#include "features/checkout/model/pay_methods.h"

#include "core/localization/auth_i18n.h"

namespace vesk {

// The order matters beyond display, since the first entry is the one payMethodOf falls back to.
QList<PayMethodOption> payMethodOptions() {
  const QString alipay = serviceText("plPayAlipay");
  const QString wechat = serviceText("plPayWechat");
  return {
      {"alipay_xm", alipay, serviceText("plPayAlipaySub"), alipay, false},
      {"wechat_xm", wechat, serviceText("plPayWechatSub"), wechat, false},
      {"usdc_base", "USDC-Base", serviceText("plPayUsdcBaseSub"), "USDC-Base", true},
      {"usdt_bsc", "USDT-BSC (BEP20)", serviceText("plPayUsdtBscSub"), "USDT-BSC", true},
      {"usdc_bsc", "USDC-BSC (BEP20)", serviceText("plPayUsdcBscSub"), "USDC-BSC", true},
      {"alipay_jlb", serviceText("plPayAlipayBackup"), serviceText("plPayAlipaySub"), alipay, false},
      {"wechat_jlb", serviceText("plPayWechatBackup"), serviceText("plPayWechatSub"), wechat, false},
  };
}

// The option is returned by value because the list is built anew for this call and ends with it.
PayMethodOption payMethodOf(const QString& methodId) {
  const QList<PayMethodOption> options = payMethodOptions();
  const auto found = std::ranges::find(options, methodId, &PayMethodOption::id);
  return found == options.end() ? options.first() : *found;
}

bool isCoinMethod(const QString& methodId) {
  return methodId.startsWith("usdt_") || methodId.startsWith("usdc_");
}

// "usdt_bsc" gives a coin with channel "usdt" and gateway "bsc"; "wechat_jlb" gives "wechat" and
// "jlb". An unknown fiat id ends as "alipay" with "xm".
PaymentRoute paymentRouteOf(const QString& methodId) {
  if (isCoinMethod(methodId)) {
    return {true, methodId.startsWith("usdc_") ? "usdc" : "usdt", methodId.section('_', -1)};
  }
  return {false, methodId.startsWith("wechat") ? "wechat" : "alipay",
          methodId.endsWith("_jlb") ? "jlb" : "xm"};
}

QString otherGateway(const QString& gateway) {
  return gateway == "jlb" ? "xm" : "jlb";
}

// The payment method holds neither chain nor gateway, so one default is taken for each, and any
// other text, even an empty one, gives "alipay_xm".
QString methodIdOfPayment(const QString& paymentMethod) {
  if (paymentMethod == "wechat") return "wechat_xm";
  if (paymentMethod == "usdc") return "usdc_base";
  if (paymentMethod == "usdt") return "usdt_bsc";
  return "alipay_xm";
}

}  // namespace vesk
