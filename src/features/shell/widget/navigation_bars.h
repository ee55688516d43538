// The controls of the shell itself. Each leaves out what leads to a page that is not there.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View sidePanel(Container& container);  // The logo, the rail and the account card.
View bottomBar(Container& container);
// Floats at the end of a strip of its own below the pages, so that it covers none of their controls.
View supportButton(Container& container);

}  // namespace vesk
