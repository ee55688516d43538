#include "features/control_plane/data/origin_walk.h"

#include "core/network/http_transport.h"
#include "core/recovery/recovery_session.h"
#include "features/control_plane/data/origins.h"

namespace vesk {

Task<ApiResponse> OriginWalk::send(ApiRequest request, WalkRules rules) {
  Origins& origins = m_container.get(originsProvider);
  ApiResponse last;
  Duration wait = 0s;
  for (const QString& origin : origins.orderedUrls()) {
    if (wait > 0s) co_await m_container.get(clockProvider).delay(wait);
    wait += rules.stagger;

    const auto answer = co_await settled(sendTo(origin, request, rules));
    if (!answer || (answer->status == 200 && !rules.takes200(*answer))) {
      origins.markFailed(origin);
      continue;
    }
    last = *answer;
    if (last->status == 200) origins.recordGood(origin);
    if (last->status == 200 || rules.isFinal(last->status)) break;
  }
  co_return last;
}

Task<HttpResponse> OriginWalk::sendTo(const QString& origin, const ApiRequest& request,
                                      const WalkRules& rules) {
  const QUrl url(origin + request.path);
  ControlPlaneHttp& http = m_container.get(controlPlaneHttpProvider);
  const bool layerCarries = rules.method == "GET" || rules.method == "POST" || currentRecoverySession();
  if (!rules.direct && layerCarries)
    return http.endpointRequest(rules.method, url, {request.headers, request.body, request.timeout});

  // The request layer takes no other method through the core, so it goes to the core's port from here.
  return m_container.get(httpTransportProvider)
      .send({.method = rules.method,
             .url = url,
             .headers = request.headers,
             .body = request.body,
             .timeout = request.timeout,
             .proxyPort = rules.direct ? std::nullopt : http.endpointProxyPort()});
}

}  // namespace vesk
