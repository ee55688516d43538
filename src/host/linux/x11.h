// The process's connection to the X server, and the few requests that need more than one Xlib call.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <string>
#include <vector>

namespace vesk::host {

// A second start appends its link, and a zero byte, to this property of the running window.
inline constexpr char kLinksProperty[] = "_VESK_LINKS";

// Null when there is no display.
Display* display();

Atom atom(const char* name);

std::string textProperty(Window window, Atom property, bool remove = false);
std::vector<unsigned long> numbersProperty(Window window, Atom property);

void askWindowManager(Window window, const char* request, std::array<long, 5> data);

// The window with our class and this title, shown or not, or None.
Window findHostWindow(const std::string& title);

}  // namespace vesk::host
