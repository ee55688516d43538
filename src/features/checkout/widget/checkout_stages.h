// The three stages of the plans sheet, which draw the sheet's state and hand every choice back to it.
#pragma once

#include "features/checkout/model/plan_packages.h"
#include "features/checkout/notifier/checkout_notifier.h"
#include "ui/kit.h"

namespace vesk {

View selectPlanStage(Container& container, const std::shared_ptr<CheckoutNotifier>& checkout);
View confirmOrderStage(const std::shared_ptr<CheckoutNotifier>& checkout);
View paymentStage(Container& container, const std::shared_ptr<CheckoutNotifier>& checkout);

// The running discount and the time it has left; absent while none is left.
View countdownBanner(const Observable<std::optional<qint64>>& remainingSeconds,
                     const Observable<QString>& label);

// The chosen plan, or none when the picker was closed.
Task<std::optional<Json>> showCyclePickerSheet(Container& container, bool discountActive,
                                               PlanPackageSpec spec);

}  // namespace vesk
