// What the confirmation stage says about the order: its title, traffic, when it takes effect and the sums.
#pragma once

#include "base/date_time.h"
#include "base/json.h"
#include "core/localization/text_values.h"

namespace vesk {

struct OrderSummary {
  QString title;
  QString trafficLine;
  QString effectiveLine;
  double price = 0;      // What is due.
  double listPrice = 0;  // Before the discount.
  bool discountShown = false;
};

// `chinese` is whether the service texts are in Chinese, where a short plan keeps its own name.
OrderSummary orderSummaryOf(const Json& plan, const std::optional<Json>& userInfo, bool discountActive,
                            DateTime now, bool chinese);

// The answer to the apply button, which checks nothing with the service.
QString promoMessage(const QString& code, bool discountShown);

// "{y}", "{m}", "{d}", "{m2}" and "{d2}" of a date.
TextVars dateVars(const QDate& date);

}  // namespace vesk
