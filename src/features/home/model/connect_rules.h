// What a tap on the connect button means in each state of the connection.
#pragma once

#include "base/async_value.h"
#include "features/connection/model/connection_status.h"
#include "features/nodes/model/platform_node.h"

namespace vesk {

enum class TapAction { connect, disconnect, abort, none };

TapAction tapActionFor(const AsyncValue<ConnectionStatus>& status);

// Connecting, disconnecting, or before the first status.
bool isBusy(const AsyncValue<ConnectionStatus>& status);
bool isConnected(const AsyncValue<ConnectionStatus>& status);
// An error, or disconnected with a failure.
bool hasFailed(const AsyncValue<ConnectionStatus>& status);

// The selected node would not carry a connection: offline and never answering, or timed out.
bool needsAnotherNode(const PlatformNode& node, int delay);

}  // namespace vesk
