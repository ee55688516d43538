// The sheet with the connection mode, smart or global routing, and WARP.
#pragma once

#include "ui/overlay/overlays.h"

namespace vesk {

View quickSettingsModal(Container& container, const Close<>& close);

}  // namespace vesk
