// Where the plans sheet starts: afresh, or from an earlier order that the user continues.
#pragma once

#include "base/enum_names.h"
#include "base/json.h"

namespace vesk {

enum class CheckoutStage { selectPlan, confirmOrder, payment };
constexpr auto enumNames(CheckoutStage) {
  return std::array{"selectPlan", "confirmOrder", "payment"};
}

struct CheckoutStart {
  CheckoutStage stage = CheckoutStage::selectPlan;
  std::optional<Json> plan;  // None: the catalogue's default is taken once it has loaded.
  QString tier = "vip";
  QString methodId = "alipay_xm";
  QString orderNo;
  QString payUrl;
  std::optional<Json> cryptoInfo;
  std::optional<double> amountCny;  // What the order was made for.
};

// An order that names no plan and holds no way to pay it starts over at the plan selection, rather than
// be ordered again under a plan that only looks like it.
CheckoutStart checkoutStartOf(const std::optional<Json>& resumeOrder);

}  // namespace vesk
