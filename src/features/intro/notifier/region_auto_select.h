// Presets the routing region and the language on the intro page, from the time zone and the locale, and from
// a geo-IP service when that fails. It runs once in a process, however often the page is built.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Starts the selection unless it has already been started in this process.
void autoSelectRegionOnce(Container& container);

Task<void> autoSelectRegion(Container& container);

}  // namespace vesk
