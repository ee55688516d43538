// A recovery code leads back to an account that has no e-mail address.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Shows a new code once. True when the user has typed it back.
Task<bool> showRecoverySetupSheet(Container& container);

// True when this device is now the code's account's. The AccountEvents have then been told.
Task<bool> showRecoveryClaimSheet(Container& container);

}  // namespace vesk
