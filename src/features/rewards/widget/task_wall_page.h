// The task wall: the point balance, the tasks that earn points and the way into the rewards shop.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View taskWallPage(const PageContext& context);

// The balance, the next reward to aim for, and the button that opens the shop.
View taskPointsHeader(qint64 points, const QList<Json>& rewards, const Action& onTap);

}  // namespace vesk
