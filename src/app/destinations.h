// Which feature builds each page and sheet.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

Destinations allDestinations();

}  // namespace vesk
