// The account page: the plan, its traffic and everything the user can do with the account. A tab on narrow
// windows, and a page of its own from the rail.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View accountPage(const PageContext& context);

}  // namespace vesk
