#include "app/module/system_fonts.h"

namespace vesk {

// X11 does not announce fonts, so the host never asks.
void reloadSystemFonts() {}

}  // namespace vesk
