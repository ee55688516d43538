// What the traffic pack dialog says: why it is offered, whether the balance covers it, and why a purchase
// failed.
#pragma once

#include <QString>
#include <optional>

namespace vesk {

struct TrafficPackOffer {
  double packGb = 0;
  double priceCny = 0;
  double priceUsdt = 0;  // What the balance must cover.
  double balanceUsdt = 0;
  std::optional<QString> reason;  // Why automatic top-up supplied nothing.
};

// The balance against the price as the amounts they are; false beside a value that is not a number.
bool isAffordable(const TrafficPackOffer& offer);
QString packSubtitle(const std::optional<QString>& reason);
QString packFailureText(const QString& reason);

}  // namespace vesk
