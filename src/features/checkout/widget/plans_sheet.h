// The one place where a plan is bought: a sheet in three stages over any screen, or the plans tab.
#pragma once

#include "base/json.h"
#include "features/shell/widget/destinations.h"

namespace vesk {

// Until it has closed. `source` names the control that opened it, `region` the locked node that was tapped,
// and `resumeOrder` an unpaid order that the user takes up again.
Task<void> showPlansSheet(Container& container, QString source, std::optional<QString> region,
                          std::optional<Json> resumeOrder = std::nullopt);

View plansTabPage(const PageContext& context);

}  // namespace vesk
