// The sheet of one task: what to do, the one way to complete it that its verify mode names, and how earlier
// submissions fared.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/task.h"

namespace vesk {

// True once the service accepted a completion, for the task wall to load again.
Task<bool> showTaskSheet(Container& container, Json task, Json submissions);

}  // namespace vesk
