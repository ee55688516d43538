// Why an HTTP exchange failed. The message never holds more of an address than its origin.
#pragma once

#include <optional>

#include "base/error.h"

namespace vesk {

class HttpClientError : public Error {
public:
  enum class Kind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    connectionError,
    cancel,
    unknown,
  };

  HttpClientError(Kind kind, const QString& message, std::optional<int> status = std::nullopt)
      : Error(message), m_kind(kind), m_status(status) {}

  Kind kind() const { return m_kind; }
  std::optional<int> status() const { return m_status; }  // Of the response, when one came.

private:
  Kind m_kind;
  std::optional<int> m_status;
};

}  // namespace vesk
