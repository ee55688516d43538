// The selected node on the world map, with the control that leads to the others.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View nodeRegionMapCard(Container& container, int height = 204);

}  // namespace vesk
