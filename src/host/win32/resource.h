// The numbers of the executable's resources.
#pragma once

#define VESK_ICON 101
#define VESK_SPLASH 102

// The module loads these: platform/win32/system_tray.cpp.
#define VESK_TRAY_LIGHT 110
#define VESK_TRAY_DARK 111
#define VESK_TRAY_CONNECTED 112
#define VESK_TRAY_SWITCHING 113
