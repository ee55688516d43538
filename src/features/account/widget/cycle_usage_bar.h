// The traffic of the billing cycle under the plan, and the switch of the automatic top-up.
#pragma once

#include "features/account/model/cycle_usage.h"
#include "features/account/notifier/account_page_model.h"
#include "ui/view/view.h"

namespace vesk {

// `buy`, where given, is offered once the cycle's traffic has run out.
View cycleUsageBar(const CycleUsage& usage, const Action& buy = {});
// Buys one traffic pack with the figures of the account's record, and reloads the record after a purchase.
Action trafficPackBuyer(Container& container, const std::shared_ptr<AccountPageModel>& model);
View autoTopupRow(Container& container, const std::shared_ptr<AccountPageModel>& model);

}  // namespace vesk
