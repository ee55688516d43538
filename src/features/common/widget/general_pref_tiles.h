// The rows for the client's general preferences, for whichever page needs them.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View localePrefTile(Container& container);
View enableAnalyticsPrefTile(Container& container);
View themeModePrefTile(Container& container);
View closingPrefTile(Container& container);

}  // namespace vesk
