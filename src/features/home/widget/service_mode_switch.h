// System proxy against TUN, as two chips inside the wide page's connect button.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View desktopServiceModeSwitch(Container& container);

}  // namespace vesk
