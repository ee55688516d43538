// Control+V anywhere but in a text field opens the add-profile sheet with the clipboard's text.
#pragma once

#include "base/container.h"

class QWidget;

namespace vesk {

void installPasteShortcut(Container& container, QWidget& root);

}  // namespace vesk
