// The executable's life, the same on every system: keep one instance, open the window, run the module.
#pragma once

#include <string>
#include <vector>

namespace vesk::host {

// Takes the arguments after the program's name, and returns the exit code.
int runProgram(std::vector<std::string> arguments);

}  // namespace vesk::host
