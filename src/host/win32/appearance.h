// How the window looks before and around its content: the splash, the title bar and the monitor's scale.
#pragma once

#include <windows.h>

namespace vesk::host {

// Answers WM_PAINT.
void paintSplash(HWND window);

// Gives the title bar the light or dark theme that the user chose for applications.
void applySystemTheme(HWND window);

// Lets the frame follow the monitor's scale; call it on WM_NCCREATE.
void scaleFrameWithMonitor(HWND window);

double scaleOf(HMONITOR monitor);

}  // namespace vesk::host
