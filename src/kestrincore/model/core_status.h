// The client's view of the core's state.
#pragma once

#include "kestrincore/model/connection_failure.h"
#include "kestrincore/model/core_messages.h"

namespace vesk {

// Why the core stopped.
enum class CoreAlert {
  emptyConfiguration,
  startCommandServer,
  createService,
  startService,
  startFailed,
  requestVPNPermission,
  requestNotificationPermission,
  alreadyStarted,
};
constexpr auto enumNames(CoreAlert) {
  return std::array{"emptyConfiguration",
                    "startCommandServer",
                    "createService",
                    "startService",
                    "startFailed",
                    "requestVPNPermission",
                    "requestNotificationPermission",
                    "alreadyStarted"};
}

struct CoreStatus {
  static CoreStatus stopped(std::optional<CoreAlert> alert = {}, std::optional<QString> message = {}) {
    return {CoreState::stopped, alert, std::move(message)};
  }
  static CoreStatus starting() { return {CoreState::starting}; }
  static CoreStatus started() { return {CoreState::started}; }
  static CoreStatus stopping() { return {CoreState::stopping}; }
  static CoreStatus fromCoreInfo(const CoreInfoResponse& info);

  bool isPlainStop() const { return state == CoreState::stopped && !alert; }
  std::optional<ConnectionFailure> getCoreAlert() const;

  bool operator==(const CoreStatus&) const = default;

  CoreState state = CoreState::stopped;
  std::optional<CoreAlert> alert;  // These two only when stopped.
  std::optional<QString> message;
};

QString toText(const CoreStatus& status);

}  // namespace vesk
