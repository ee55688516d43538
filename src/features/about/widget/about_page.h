// The client's name and version, the update check, the working folder and the service's pages.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View aboutPage(const PageContext& context);

}  // namespace vesk
