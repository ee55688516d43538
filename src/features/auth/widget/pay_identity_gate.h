// The sheet that secures a device account before it pays, so that a reinstall cannot lose the membership.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Whether the account is secured now. Ask payAccountNeedsIdentity() of auth/model/credentials.h first.
Task<bool> showPayIdentityGate(Container& container, std::function<Task<bool>()> onBindEmail);

// The client event of the gate. Its caller reports "shown" and "dismiss".
void trackPayIdentityGate(Container& container, const QString& action);

}  // namespace vesk
