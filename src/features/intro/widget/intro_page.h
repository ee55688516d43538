// The first-start page: language, routing region and analytics, the terms, and a start button.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View introPage(const PageContext& context);

}  // namespace vesk
