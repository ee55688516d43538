// Connects the core service to the features above it.
#pragma once

#include "base/container.h"

namespace vesk {

// Needs the preference store open.
void connectCore(Container& container);

}  // namespace vesk
