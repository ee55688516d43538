#include <cstdlib>
#include <iostream>

#include "host/linux/x11.h"
#include "host/program.h"

int main(int argc, char** argv) {
  if (!vesk::host::display()) {
    std::cerr << "Vesk needs an X11 display.\n";
    return EXIT_FAILURE;
  }
  // The module's window can only be a child of ours when it speaks X11 too.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return vesk::host::runProgram({argv + 1, argv + argc});
}
