// The automatic choice and the nodes that the user picks most, one tap away on the home page.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View frequentNodesStrip(Container& container);

}  // namespace vesk
