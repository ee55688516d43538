#include "kestrincore/grpc_error.h"

#include <QRegularExpression>

#include "base/text.h"

namespace vesk {

GrpcError::GrpcError(GrpcCode code, const QString& detail, bool stillConnected)
    : Error(concat("gRPC Error (code: ", static_cast<int>(code), ", message: ", detail, ")")),
      m_code(code),
      m_detail(detail),
      m_stillConnected(stillConnected) {}

// The library reports both kinds as "unavailable", as a core may too; only the wording tells them apart.
bool GrpcError::couldNotConnect() const {
  return m_code == GrpcCode::unavailable && m_detail.contains("failed to connect", Qt::CaseInsensitive);
}

bool GrpcError::wasDropped() const {
  static const QRegularExpression kBrokenConnection(
      "Socket closed|End of TCP stream|Connection reset|Broken pipe|recvmsg|sendmsg|WSA Error|GOAWAY");
  // The library words a stream that its broken connection took with it as "Stream removed".
  if (m_code == GrpcCode::unknown) return m_detail.contains("HTTP/2") || m_detail.contains("Stream removed");
  if (m_code != GrpcCode::unavailable || couldNotConnect()) return false;
  // Windows words a reset in the user's language, so the channel's state has to speak for it.
  return !m_stillConnected || m_detail.contains(kBrokenConnection);
}

std::optional<GrpcError> asGrpcError(const ErrorPtr& error) {
  std::optional<GrpcError> found;
  visitError<GrpcError>(error, [&](const GrpcError& grpcError) { found = grpcError; });
  return found;
}

bool isUnavailable(const ErrorPtr& error) {
  const auto grpcError = asGrpcError(error);
  return grpcError && grpcError->code() == GrpcCode::unavailable;
}

}  // namespace vesk
