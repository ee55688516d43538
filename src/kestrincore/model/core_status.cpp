#include "kestrincore/model/core_status.h"

#include "base/text.h"

namespace vesk {
namespace {

std::optional<CoreAlert> alertOf(MessageType type) {
  switch (type) {
    case MessageType::empty: return std::nullopt;
    case MessageType::startCommandServer: return CoreAlert::startCommandServer;
    case MessageType::createService:
    case MessageType::alreadyStopped: return CoreAlert::createService;
    case MessageType::startService:
    case MessageType::unexpectedError:
    case MessageType::alreadyStarted:
    case MessageType::instanceNotFound:
    case MessageType::instanceNotStopped:
    case MessageType::instanceNotStarted: return CoreAlert::startService;
    default: return CoreAlert::emptyConfiguration;
  }
}

}  // namespace

CoreStatus CoreStatus::fromCoreInfo(const CoreInfoResponse& info) {
  if (info.coreState != CoreState::stopped) return {info.coreState};
  return stopped(alertOf(info.messageType), info.message);
}

std::optional<ConnectionFailure> CoreStatus::getCoreAlert() const {
  if (!alert) return std::nullopt;
  switch (*alert) {
    case CoreAlert::emptyConfiguration: return ConnectionFailure::invalidConfig(message);
    case CoreAlert::requestNotificationPermission:
      return ConnectionFailure::missingNotificationPermission(message);
    case CoreAlert::requestVPNPermission: return ConnectionFailure::missingVpnPermission(message);
    default: return ConnectionFailure::unexpected(concat(*alert, " - ", message));
  }
}

QString toText(const CoreStatus& status) {
  if (status.state != CoreState::stopped) return "CoreStatus." + toText(status.state).toLower() + "()";
  return concat("CoreStatus.stopped(alert: ", status.alert ? "CoreAlert." : "", status.alert,
                ", message: ", status.message, ")");
}

}  // namespace vesk
