// A widget cannot paint outside itself, so a shadow is a widget of its own, in an ancestor with room for it.
#pragma once

#include "ui/view/element.h"

namespace vesk {

// Moves the shadows of everything inside `root` under the elements that cast them.
void placeShadows(Element& root);

}  // namespace vesk
