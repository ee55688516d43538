// A node's delay, in the colour of how good it is.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

Color delayColor(int delay);
Color tileDelayColor(int delay);  // The more lenient scale of the proxies page.

// That of the node in use, which a tap measures again. Absent while there is none.
View activeProxyDelayIndicator(Container& container);

}  // namespace vesk
