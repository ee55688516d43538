// The core's control messages as plain values. Enumerations are numbered as on the wire.
#pragma once

#include <QMap>

#include "base/date_time.h"
#include "base/enum_names.h"

namespace vesk {

enum class CoreState { stopped, starting, started, stopping };
constexpr auto enumNames(CoreState) {
  return std::array{"STOPPED", "STARTING", "STARTED", "STOPPING"};
}

enum class MessageType {
  empty,  // Success.
  emptyConfiguration,
  startCommandServer,
  createService,
  startService,
  unexpectedError,
  alreadyStarted,
  alreadyStopped,
  instanceNotFound,
  instanceNotStopped,
  instanceNotStarted,
  errorBuildingConfig,
  errorParsingConfig,
  errorReadingConfig,
  errorExtension,
};
constexpr auto enumNames(MessageType) {
  return std::array{"EMPTY",
                    "EMPTY_CONFIGURATION",
                    "START_COMMAND_SERVER",
                    "CREATE_SERVICE",
                    "START_SERVICE",
                    "UNEXPECTED_ERROR",
                    "ALREADY_STARTED",
                    "ALREADY_STOPPED",
                    "INSTANCE_NOT_FOUND",
                    "INSTANCE_NOT_STOPPED",
                    "INSTANCE_NOT_STARTED",
                    "ERROR_BUILDING_CONFIG",
                    "ERROR_PARSING_CONFIG",
                    "ERROR_READING_CONFIG",
                    "ERROR_EXTENSION"};
}

enum class ResponseCode { ok, failed, authNeed };
constexpr auto enumNames(ResponseCode) {
  return std::array{"OK", "FAILED", "AUTH_NEED"};
}

enum class CoreLogLevel { trace, debug, info, warning, error, fatal };
constexpr auto enumNames(CoreLogLevel) {
  return std::array{"TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL"};
}

struct CoreInfoResponse {
  CoreState coreState = CoreState::stopped;
  MessageType messageType = MessageType::empty;
  QString message;
};

struct CoreResponse {
  ResponseCode code = ResponseCode::ok;
  QString message;
  QString content;  // Only of a parse.
};

struct StartRequest {
  QString configPath;
  QString configName;
  bool disableMemoryLimit = false;
  bool delayStart = false;
};

struct LogMessage {
  CoreLogLevel level = CoreLogLevel::trace;
  QString message;
};

struct SystemInfo {
  qint64 memory = 0;
  int goroutines = 0;
  int connectionsIn = 0;
  int connectionsOut = 0;
  bool trafficAvailable = false;
  qint64 uplink = 0;  // Bytes per second.
  qint64 downlink = 0;
  qint64 uplinkTotal = 0;  // Bytes since the core started.
  qint64 downlinkTotal = 0;
  QString currentOutbound;
  QString currentProfile;

  bool operator==(const SystemInfo&) const = default;
};

struct WarpRequest {
  QString licenseKey;
  QString accessToken;
  QString accountId;
};

struct WarpResponse {
  QString accessToken;
  QString accountId;
  QString log;
  QString wireguardConfig;  // A JSON text, which goes back to the core in the options.
};

struct RecoveryRequest {
  QString nodeUri;
  QString method;
  QString url;
  QMap<QString, QString> headers;
  QByteArray body;
  quint32 timeoutMs = 0;
};

struct RecoveryResponse {
  int statusCode = 0;
  QMap<QString, QString> headers;
  QByteArray body;
};

}  // namespace vesk
