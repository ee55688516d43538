// How the window looks before and around its content: the splash, the icon and the display's scale.
#pragma once

#include <X11/Xlib.h>

namespace vesk::host {

// Draws on the window's white background.
void paintSplash(Window window);

void applyIcon(Window window);

double displayScale();

}  // namespace vesk::host
