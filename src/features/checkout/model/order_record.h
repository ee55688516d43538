// The record of a new order that this client keeps, so that the history lists it and the plans sheet can
// take it up again.
#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace vesk {

struct PlacedOrder {
  Json plan;
  QString methodId;
  bool discountActive = false;
  QString orderNo;
  QString payUrl;                  // Fiat.
  std::optional<Json> cryptoInfo;  // Coins.
  DateTime createdAt;
};

Json localOrderRecord(const PlacedOrder& order);

}  // namespace vesk
