// The road that requests to the service take while every ordinary one is blocked: through the core and a
// recovery node. A session belongs to the task that runs inside it, and to the tasks that this one starts.
#pragma once

#include "core/network/http_message.h"

namespace vesk {

struct RecoveryUnavailable : Error {
  RecoveryUnavailable() : Error("Independent control recovery unavailable") {}
};

class RecoverySession {
public:
  virtual ~RecoverySession() = default;

  virtual Task<HttpResponse> request(QString method, QUrl uri, std::optional<QByteArray> body,
                                     HttpHeaders headers, Duration timeout) = 0;

  // Cancels the requests under way, and refuses later ones.
  virtual void close() {}
};

// Null outside a session. A runner enters one with withContextValue<RecoverySession>().
inline std::shared_ptr<RecoverySession> currentRecoverySession() {
  return contextValue<RecoverySession>();
}

}  // namespace vesk
