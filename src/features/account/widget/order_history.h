// The account's orders, with the unpaid ones to cancel or to pay: in a sheet of the account page, and as the
// Orders tab of the wide shell.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

Task<void> showOrderHistorySheet(Container& container);
View ordersTabPage(const PageContext& context);

}  // namespace vesk
