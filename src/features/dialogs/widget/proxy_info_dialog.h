// Everything that the core knows about one node.
#pragma once

#include "kestrincore/model/outbound.h"
#include "ui/overlay/overlays.h"

namespace vesk {

View proxyInfoDialog(Container& container, const OutboundInfo& outbound, const Close<>& close);

}  // namespace vesk
