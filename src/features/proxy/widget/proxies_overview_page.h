// The members of the core's selector group as a grid of tiles, to sort, test and pick from.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View proxiesOverviewPage(const PageContext& context);

}  // namespace vesk
