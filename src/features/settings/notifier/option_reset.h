// The region guessed from this machine, once; and every option of the core back to its default.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Only while the region is still the default and has not been guessed before.
Task<void> detectRegionOnce(Container& container);

// In one write with a region guessed anew, so that a running connection restarts once.
Task<void> resetAllOptions(Container& container);

}  // namespace vesk
