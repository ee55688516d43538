// Tells the service how many nodes the user has, and how old the subscription is.
#pragma once

#include "base/container.h"
#include "features/profile/model/profile_entity.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

// At most once in 12 hours, and only with nodes. Never fails.
void reportNodeListSnapshotOnResume(Container& container, const std::optional<OutboundGroup>& group,
                                    const std::optional<ProfileEntity>& profile);

}  // namespace vesk
