#include "features/control_plane/data/origin_walk.h"

#include "core/network/http_transport.h"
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
  if (rules.direct) {
    return m_container.get(httpTransportProvider)
        .send({rules.method, url, request.headers, request.body, request.timeout});
  }
  return m_container.get(controlPlaneHttpProvider)
      .endpointRequest(rules.method, url, {request.headers, request.body, request.timeout});
}

}  // namespace vesk
