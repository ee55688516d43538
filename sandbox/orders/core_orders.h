// The caller's end of the sandbox core's control service.
#pragma once

#include <string>

namespace vesk::sandbox {

// Returns when the core has obeyed; throws std::runtime_error when it has not.
void giveCoreOrder(int port, const std::string& token, const std::string& json);

}  // namespace vesk::sandbox
