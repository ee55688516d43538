// One stored profile: its name, how often a subscription is refreshed, and its outbounds in the editor.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View profileDetailsPage(const PageContext& context);  // For the parameter "id".

}  // namespace vesk
