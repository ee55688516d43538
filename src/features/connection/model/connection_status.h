// The state of the connection, as every screen shows it.
#pragma once

#include "base/container.h"
#include "base/observable.h"
#include "kestrincore/model/connection_failure.h"

namespace vesk {

struct ConnectionStatus {
  enum class Kind { disconnected, connecting, connected, disconnecting };

  static ConnectionStatus disconnected(std::optional<ConnectionFailure> failure = {}) {
    return {Kind::disconnected, std::move(failure)};
  }
  static ConnectionStatus connecting() { return {Kind::connecting}; }
  static ConnectionStatus connected() { return {Kind::connected}; }
  static ConnectionStatus disconnecting() { return {Kind::disconnecting}; }

  QString present(const Translations& t) const;
  QString format() const;  // For the log.

  bool operator==(const ConnectionStatus&) const = default;

  Kind kind = Kind::disconnected;
  std::optional<ConnectionFailure> connectionFailure;  // Only when disconnected.
};

constexpr auto enumNames(ConnectionStatus::Kind) {
  return std::array{"disconnected", "connecting", "connected", "disconnecting"};
}

QString toText(const ConnectionStatus& status);

// Whether the connection is up. Only the connection notifier sets it.
inline constexpr Provider<State<bool>> serviceRunningProvider{"serviceRunningProvider"};

}  // namespace vesk
