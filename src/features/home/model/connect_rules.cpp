/*
 * Reads a connection status, which may still be loading or hold an error, into the answers that
 * the connect button needs. An error is looked at before any value, so it counts as failed, not
 * busy and open to a new attempt; isConnected alone goes by the value only.
 */
#include "features/home/model/connect_rules.h"

namespace vesk {

using Kind = ConnectionStatus::Kind;

TapAction tapActionFor(const AsyncValue<ConnectionStatus>& status) {
  if (status.hasError()) return TapAction::connect;
  if (!status.hasValue()) return TapAction::none;
  switch (status.value().kind) {
    case Kind::disconnected: return TapAction::connect;
    case Kind::connected: return TapAction::disconnect;
    case Kind::connecting: return TapAction::abort;
    case Kind::disconnecting: return TapAction::none;
  }
  return TapAction::none;
}

bool isBusy(const AsyncValue<ConnectionStatus>& status) {
  if (status.hasError()) return false;
  if (!status.hasValue()) return true;
  return status.value().kind == Kind::connecting || status.value().kind == Kind::disconnecting;
}

bool isConnected(const AsyncValue<ConnectionStatus>& status) {
  return status.hasValue() && status.value().kind == Kind::connected;
}

bool hasFailed(const AsyncValue<ConnectionStatus>& status) {
  if (status.hasError()) return true;
  return status.hasValue() && status.value().kind == Kind::disconnected &&
         status.value().connectionFailure.has_value();
}

// Being marked offline is not enough by itself: an offline node with a measured delay below
// kTimedOutDelay passes, while a delay from kTimedOutDelay upward rules out an online node too.
bool needsAnotherNode(const PlatformNode& node, int delay) {
  return (!node.online && !isMeasuredDelay(delay)) || delay >= kTimedOutDelay;
}

}  // namespace vesk
