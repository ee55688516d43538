// The first screen: the account's status, the latest announcement, the connect button with the routing mode,
// the frequent nodes and what the plan still gives. Wide and narrow by the width it gets.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View homePage(const PageContext& context);

}  // namespace vesk
