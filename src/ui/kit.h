// Everything that a view is written with. See README.md.
#pragma once

#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/progress.h"
#include "ui/controls/selection.h"
#include "ui/controls/surfaces.h"
#include "ui/controls/text.h"
#include "ui/controls/text_field.h"
#include "ui/layout/layout.h"
#include "ui/layout/lazy_column.h"
#include "ui/layout/scroll_view.h"
#include "ui/overlay/menu.h"
#include "ui/overlay/notices.h"
#include "ui/overlay/overlays.h"
#include "ui/theme/theme.h"
#include "ui/view/animation.h"
#include "ui/view/keyboard_const.h"
