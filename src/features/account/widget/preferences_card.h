// The account page's card for the theme and the language, which hold at once in the whole client.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View preferencesSectionCard(Container& container);

}  // namespace vesk
