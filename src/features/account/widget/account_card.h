// The account page's card: who is signed in, the plan, its expiry and the traffic of the cycle.
#pragma once

#include "features/account/notifier/account_page_model.h"
#include "ui/view/view.h"

namespace vesk {

View accountCard(Container& container, const std::shared_ptr<AccountPageModel>& model);

}  // namespace vesk
