// Every option of the core back to its default.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// In one write with a region guessed anew, so that a running connection restarts once.
Task<void> resetAllOptions(Container& container);

}  // namespace vesk
