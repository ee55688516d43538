// The three tiers side by side, with the user's current one marked and SVIP recommended.
#pragma once

#include "base/container.h"
#include "base/json.h"

namespace vesk {

// Returns at once; the sheet closes by itself.
void showTierComparison(Container& container, QList<Json> plans, std::optional<Json> userInfo);

}  // namespace vesk
