// The current user's system proxy.
#pragma once

#include <optional>

namespace vesk::sandbox {

// Points it at a loopback port, or switches it off. False when that failed or the system has no such setting.
bool setSystemProxy(std::optional<int> port);

}  // namespace vesk::sandbox
