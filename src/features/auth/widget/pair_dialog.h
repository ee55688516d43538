// Signs in with the six digits that the web account page shows.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Whether it paired. When the dialog is dismissed with a code on its way, the answer is still waited for.
Task<bool> showPairDialog(Container& container);

}  // namespace vesk
