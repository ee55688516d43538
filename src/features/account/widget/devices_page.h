// The devices that use the account against its limit, to free a slot by removing one or all of them.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View devicesPage(const PageContext& context);

}  // namespace vesk
