// Buys one traffic pack from the account's balance when the cycle's traffic has run out.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "features/checkout/model/traffic_pack_offer.h"

namespace vesk {

// Whether a pack was bought. False at once while another such dialog is open.
Task<bool> showTrafficPackDialog(Container& container, TrafficPackOffer offer);

}  // namespace vesk
