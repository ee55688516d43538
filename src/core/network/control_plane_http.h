// The one way a request to the service leaves the client: through the recovery session of the running task,
// through the core's proxy port while connected, or directly.
#pragma once

#include "base/clock.h"
#include "core/network/http_message.h"

namespace vesk {

class HttpTransport;

struct EndpointOptions {
  HttpHeaders headers;
  std::optional<QByteArray> body;
  Duration timeout = 8s;  // For the whole exchange.
};

class ControlPlaneHttp : public Owner {
public:
  explicit ControlPlaneHttp(Container& container);

  // Gives the answer whatever its status, and throws when there is none. Only HTTPS addresses are taken, and
  // while connected only a GET or a POST.
  Task<HttpResponse> endpointRequest(QString method, QUrl uri, EndpointOptions options = {});

  // The connection layer announces the port while connected. Throws an ArgumentError outside 1 to 65535.
  void setEndpointProxyPort(std::optional<int> port);
  std::optional<int> endpointProxyPort() const { return m_proxyPort; }

private:
  Task<HttpResponse> readWithDirectRetry(HttpRequest request);

  Clock& m_clock;
  HttpTransport& m_transport;
  std::optional<int> m_proxyPort;
};

inline constexpr Provider<ControlPlaneHttp> controlPlaneHttpProvider{"controlPlaneHttpProvider"};

}  // namespace vesk
