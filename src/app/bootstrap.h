// The start-up sequence: brings up every service in a fixed order, then replaces the splash with the
// interface.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// The container needs its host and its environment. When this fails, the splash stays.
Task<void> lazyBootstrap(Container& container);

}  // namespace vesk
