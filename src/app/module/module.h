// The module's side of the C interface: Qt's application, the container and the event loop.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "host/module_api.h"

namespace vesk {

using ModuleStart = Task<void> (*)(Container&);

// What a module's entry returns. `start` runs first in the event loop, with `hostProvider` in place.
const VeskModule* attachModule(const VeskHost& host, ModuleStart start);

}  // namespace vesk
