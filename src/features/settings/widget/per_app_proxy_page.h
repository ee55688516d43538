// The per-app proxy: a mode and a list of programs for each mode, with an automatic selection. The option
// record has no key for them yet, so the page says that they are kept and not applied.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View perAppProxyPage(const PageContext& context);
View autoAppsSelectionModal(Container& container, const Close<>& close, PerAppProxyMode mode);

}  // namespace vesk
