// The nodes by region, as a table or, in little room, as a list.
#pragma once

#include "features/nodes/notifier/node_actions.h"
#include "ui/view/view.h"

namespace vesk {

View nodeTable(Container& container, Observable<PlatformNodes> nodes, bool wide,
               const NodeActions::Origin& origin);

}  // namespace vesk
