// How long and how fast while connected, and the way to the help page after a failure.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View connectedInfoBar(Container& container);           // The narrow page's, with a rotating tip.
View desktopConnectedStatsLine(Container& container);  // The wide page's, inside the connect button.
View disconnectHelpLink(Container& container);

}  // namespace vesk
