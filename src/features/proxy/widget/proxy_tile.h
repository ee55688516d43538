// One member of the core's selector group: a node, or a nested group.
#pragma once

#include "kestrincore/model/outbound.h"
#include "ui/view/view.h"

namespace vesk {

View proxyTile(Observable<OutboundInfo> proxy, Observable<bool> selected, Action onTap, Action onShowInfo);

}  // namespace vesk
