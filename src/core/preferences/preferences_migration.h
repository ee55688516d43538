// Rewrites, once, what earlier versions stored under other keys or in other forms.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

struct PreferencesMigration {
  // Runs the steps that are due. Throws what a step throws; the steps before it stay done.
  static Task<void> migrate(Container& container);
};

}  // namespace vesk
