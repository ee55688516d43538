// A call to the core that failed.
#pragma once

#include <optional>

#include "base/error.h"

namespace vesk {

// The gRPC status codes that we tell apart; an error may carry any other.
enum class GrpcCode {
  ok = 0,
  cancelled = 1,
  unknown = 2,
  deadlineExceeded = 4,
  unavailable = 14,
  unauthenticated = 16
};

class GrpcError : public Error {
public:
  // `stillConnected`: whether the channel had its connection when the call ended.
  GrpcError(GrpcCode code, const QString& detail, bool stillConnected = true);

  GrpcCode code() const { return m_code; }
  const QString& detail() const { return m_detail; }  // The status message alone.

  // The call never reached a core.
  bool couldNotConnect() const;

  // The connection broke during the call, so the core may well have acted on it.
  bool wasDropped() const;

private:
  GrpcCode m_code;
  QString m_detail;
  bool m_stillConnected;
};

std::optional<GrpcError> asGrpcError(const ErrorPtr& error);
bool isUnavailable(const ErrorPtr& error);

}  // namespace vesk
