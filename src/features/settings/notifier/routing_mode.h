// Smart routing, where local sites connect directly, against global routing.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

Observable<bool> isSmartRouting(Container& container);

// Also restarts a running connection, without a word when that fails.
Task<void> changeRouting(Container& container, bool smart);

}  // namespace vesk
