// Reports the rule-sets that the core found degraded, at most once a day for the same set.
#pragma once

#include "base/container.h"

namespace vesk::RulesetHealthTelemetry {

void checkAndReport(Container& container);  // Never throws.

}  // namespace vesk::RulesetHealthTelemetry
