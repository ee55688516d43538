// The frame around every page: a rail or a bottom bar, by the window's width. The intro and the sign-in gate
// take its place. The pages live on through a change of width.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

View myAdaptiveLayout(Container& container);

}  // namespace vesk
