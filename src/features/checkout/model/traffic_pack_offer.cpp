#include "features/checkout/model/traffic_pack_offer.h"

#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"

namespace vesk {

bool isAffordable(const TrafficPackOffer& offer) {
  return sumAtLeast(offer.balanceUsdt, offer.priceUsdt);
}

QString packSubtitle(const std::optional<QString>& reason) {
  if (reason == "auto_cap_reached") return serviceText("packCapReached");
  if (reason == "user_disabled") return serviceText("packAutoOff");
  return serviceText("packRunOut");
}

QString packFailureText(const QString& reason) {
  if (reason == "insufficient_balance") return serviceText("packInsufficient");
  if (reason == "no_cycle") return serviceText("packNeedMember");
  if (reason == "auto_cap_reached" || reason == "user_disabled") return serviceText("packRetry");
  return serviceText("packFailed");
}

}  // namespace vesk
