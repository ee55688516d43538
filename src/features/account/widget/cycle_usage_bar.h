// The traffic of the billing cycle under the plan, and the switch of the automatic top-up.
#pragma once

#include "features/account/model/cycle_usage.h"
#include "features/account/notifier/account_page_model.h"
#include "ui/view/view.h"

namespace vesk {

View cycleUsageBar(const CycleUsage& usage);
View autoTopupRow(Container& container, const std::shared_ptr<AccountPageModel>& model);

}  // namespace vesk
