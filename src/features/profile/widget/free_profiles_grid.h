// The free subscriptions inside the add-profile sheet: fetched each time they are shown, and added after the
// user has agreed to the entry's terms.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View freeProfilesGrid(Container& container);

}  // namespace vesk
