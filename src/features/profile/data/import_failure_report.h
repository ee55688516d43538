// Tells the service that a subscription could not be imported, and probes its hosts when the network is to
// blame.
#pragma once

#include "base/container.h"
#include "features/profile/model/profile_failure.h"

namespace vesk {

void reportImportFailure(Container& container, const QString& url, const ProfileFailure& failure);

}  // namespace vesk
