// A control's second action.
#pragma once

#include "ui/view/view.h"

namespace vesk {

// Also run by a right click and by the menu key. Call it after onTap(): a long press is then no tap.
View onLongPress(View control, Action action);

}  // namespace vesk
