// Brings to life what keeps a connection healthy, and what tells the service how its nodes fare.
#pragma once

#include "base/container.h"

namespace vesk {

void startHealing(Container& container);

}  // namespace vesk
