// The nodes page: the automatic choice, and every node by region to pick from.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

// Whenever its tab becomes the visible one, a stale catalogue is loaded again.
View nodesTabPage(Container& container, Observable<bool> isVisibleTab = true);

}  // namespace vesk
