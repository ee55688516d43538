// The members of the core's selector group as a grid of tiles, to sort, test and pick from.
#pragma once

#include "base/container.h"
#include "kestrincore/model/outbound.h"
#include "ui/view/view.h"

namespace vesk {

struct ProxiesPageActions {
  Action onBack;  // Without it there is no back button.
  std::function<void(const OutboundInfo&)> showProxyInfo;
};

View proxiesOverviewPage(Container& container, const ProxiesPageActions& actions);

}  // namespace vesk
