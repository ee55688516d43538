// Fetches the list of free subscriptions, through the local proxy port when it is open.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "features/profile/model/free_profiles.h"

namespace vesk {

// Empty for an answer other than 200; throws when the request fails or the document does not read.
Task<QList<FreeProfile>> fetchFreeProfiles(Container& container);

}  // namespace vesk
