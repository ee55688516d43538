// The prompt that offers a newer version and installs it, and the two ways in which it opens by itself.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "features/app_update/model/update_offer.h"

namespace vesk {

// Ends when the prompt closes, or at once when it may not open.
Task<void> showUpdateDialog(Container& container, UpdateOffer offer);

// For a page that has the service's version answer. The prompt opens a moment later, if `page` still lives.
Task<void> promptIfNewer(Lifetime page, Container& container, Json versionAnswer);

Task<void> promptFromAppcast(Container& container);

}  // namespace vesk
