// The nodes page: the automatic choice, and every node by region to pick from.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

// Whenever its tab becomes the visible one, a stale catalogue is loaded again.
View nodesTabPage(const PageContext& context);

}  // namespace vesk
