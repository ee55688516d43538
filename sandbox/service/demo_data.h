// What the sandbox service knows when it starts.
#pragma once

#include "sandbox/service/service_state.h"

namespace vesk::sandbox {

inline constexpr char kDemoEmail[] = "demo@vesk.example";
inline constexpr char kDemoPassword[] = "sandbox-demo";
inline constexpr char kDemoInviteCode[] = "DEMO2468";

void addDemoData(ServiceState& state);

}  // namespace vesk::sandbox
