// The rewards shop: every reward with its cost, and redemption after a confirmation.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/task.h"

namespace vesk {

// True once a reward was redeemed, for the task wall to load the new balance.
Task<bool> showRewardShopSheet(Container& container, qint64 points, QList<Json> rewards);

}  // namespace vesk
