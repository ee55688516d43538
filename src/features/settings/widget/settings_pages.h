// The settings: the root page and one page for each group of the core's options.
#pragma once

#include "features/shell/widget/destinations.h"
#include "ui/layout/layout.h"

namespace vesk {

View settingsPage(const PageContext& context);
View generalPage(const PageContext& context);
View routeOptionsPage(const PageContext& context);
View dnsOptionsPage(const PageContext& context);
View inboundOptionsPage(const PageContext& context);
View tlsTricksPage(const PageContext& context);
View warpOptionsPage(const PageContext& context);

// The frame that each of them has: an app bar over the sections.
View settingsFrame(const PageContext& context, Text title, const Views& sections);

}  // namespace vesk
