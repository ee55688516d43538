// Makes sure, around the start, that the user has a profile without doing anything.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

using SubscriptionTask = Task<std::optional<QString>>;

// Registers the device if need be, and gives the address of the account's subscription. Never throws.
SubscriptionTask fetchStartupSubscriptionUrl(Container& container);

// Imports that subscription; without any profile, the fallback nodes, which are replaced when the service
// answers.
Task<void> postSplashTasks(Container& container, SubscriptionTask subscriptionTask, Task<void> coreTask);

}  // namespace vesk
