// One HTTPS listener on a loopback address, with a thread for each connection.
#pragma once

#include "sandbox/service/server/certificates.h"
#include "sandbox/service/server/message.h"

#include <functional>
#include <memory>
#include <optional>

namespace vesk::sandbox {

class HttpsServer {
public:
  // Chooses the certificate for a handshake; without one the connection is refused.
  using Greeter = std::function<std::optional<Credentials>(const QString& serverName)>;
  using Handler = std::function<Response(Request)>;

  HttpsServer(const QString& address, Greeter greeter, Handler handler);
  // Waits for the handlers that are still running.
  ~HttpsServer();

  QString origin() const { return m_origin; }

private:
  struct Listener;
  std::unique_ptr<Listener> m_listener;
  QString m_origin;
};

}  // namespace vesk::sandbox
