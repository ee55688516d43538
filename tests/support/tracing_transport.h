// A transport that labels each request, so that the sandbox can tell which of the open ones it holds, and
// that sends nothing beyond loopback.
#pragma once

#include <QSet>

#include "core/model/http_error.h"
#include "core/network/http_transport.h"
#include "sandbox/service/service.h"

namespace vesk {

class TracingTransport : public HttpTransport {
public:
  using HttpTransport::HttpTransport;

  Task<HttpResponse> send(HttpRequest request) override {
    static int lastTrace = 0;
    const QString trace = QString::number(++lastTrace);
    request.headers.append({sandbox::kTraceHeader, trace});
    open.insert(trace);
    const Finally close([&] { open.remove(trace); });
    if (!request.url.host().startsWith("127."))
      throw HttpClientError(HttpClientError::Kind::connectionError, "Beyond loopback");
    co_return co_await HttpTransport::send(request);
  }

  // Whether every open request waits for the service to let it go.
  bool isAllHeld(const sandbox::Service& service) const {
    return std::ranges::all_of(open, [&](const QString& trace) { return service.isHolding(trace); });
  }

  QSet<QString> open;
};

}  // namespace vesk
