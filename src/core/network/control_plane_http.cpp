#include "core/network/control_plane_http.h"

#include "core/network/http_transport.h"
#include "core/recovery/recovery_session.h"

namespace vesk {

ControlPlaneHttp::ControlPlaneHttp(Container& container)
    : m_clock(container.get(clockProvider)), m_transport(container.get(httpTransportProvider)) {}

void ControlPlaneHttp::setEndpointProxyPort(std::optional<int> port) {
  if (port && (*port < 1 || *port > 65535)) throw ArgumentError(concat("Invalid port: ", *port));
  m_proxyPort = port;
}

Task<HttpResponse> ControlPlaneHttp::endpointRequest(QString method, QUrl uri, EndpointOptions options) {
  if (uri.scheme() != "https" || !uri.userInfo().isEmpty())
    throw ArgumentError("Endpoint requests require HTTPS");
  if (const auto session = currentRecoverySession()) {
    co_return co_await session->request(method, uri, options.body, options.headers, options.timeout);
  }

  // The core's port carries reads and writes; a caller with another method picks its road itself.
  if (m_proxyPort && method != "GET" && method != "POST") throw ArgumentError("Unsupported recovery request");

  const HttpRequest request{.method = method,
                            .url = uri,
                            .headers = options.headers,
                            .body = options.body,
                            .timeout = options.timeout,
                            .proxyPort = m_proxyPort};
  // A write may have arrived although the proxy failed, so only a read is repeated.
  if (m_proxyPort && method == "GET") co_return co_await readWithDirectRetry(request);
  co_return co_await m_transport.send(request);
}

Task<HttpResponse> ControlPlaneHttp::readWithDirectRetry(HttpRequest request) {
  const Stopwatch stopwatch(m_clock);
  try {
    co_return co_await m_transport.send(request);
  } catch (const Error&) {
    *request.timeout -= stopwatch.elapsed();
    if (*request.timeout <= 0s) throw;
  }
  request.proxyPort.reset();
  co_return co_await m_transport.send(request);
}

}  // namespace vesk
