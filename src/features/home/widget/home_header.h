// The home page's header: title, the account's status chip and the shortcuts.
#pragma once

#include "features/home/notifier/home_data.h"
#include "ui/view/view.h"

namespace vesk {

View homeHeader(Container& container, const std::shared_ptr<HomeData>& data, bool wide);

// Smart routing against global, as two segments.
View proxyModeSwitch(Container& container);

// Opens the plans, or the mobile layout's plans tab.
Action upgradeAction(Container& container, const QString& source);

}  // namespace vesk
