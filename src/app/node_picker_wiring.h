// Connects the node picker to the pages and sheets that it leads to.
#pragma once

#include "base/container.h"

namespace vesk {

void connectNodePicker(Container& container);

}  // namespace vesk
