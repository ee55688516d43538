// The small avatar whose ring and chip show the account's tier.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View userAvatarBadge(Container& container, Action onTap);

}  // namespace vesk
