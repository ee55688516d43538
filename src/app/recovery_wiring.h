// Lets the service client reach a blocked service through the core.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// A recovery request waits for `coreTask`, the core's initialisation.
void registerRecovery(Container& container, const Task<void>& coreTask);

}  // namespace vesk
