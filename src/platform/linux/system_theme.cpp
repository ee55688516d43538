#include "platform/system_theme.h"

namespace vesk {

// Linux desktops have no such setting in common, so they count as light.
constinit const Provider<SystemTheme> systemThemeProvider{"systemThemeProvider"};

}  // namespace vesk
