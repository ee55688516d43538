// Carries out single HTTP exchanges, each on a connection of its own. It follows no redirect, keeps no
// cookie, ignores the system proxy, and verifies every TLS peer.
#pragma once

#include <QSslConfiguration>

#include "base/clock.h"
#include "base/worker.h"
#include "core/network/http_message.h"

namespace vesk {

class HttpTransport : public Owner {
public:
  explicit HttpTransport(Container& container);
  virtual ~HttpTransport() = default;

  // Gives the answer whatever its status. Throws an HttpClientError when no complete one arrives.
  virtual Task<HttpResponse> send(HttpRequest request);

private:
  Clock& m_clock;
  // With an extra authority, the system's own must be read from disk and parsed, which takes long enough to
  // hold up the first frame.
  Worker m_certificates;
  Task<QSslConfiguration> m_tls;
};

inline constexpr Provider<HttpTransport> httpTransportProvider{"httpTransportProvider"};

}  // namespace vesk
