// One pass of one request over the origins, in each of the ways there are. None of them throws.
#pragma once

#include "core/network/control_plane_http.h"
#include "features/control_plane/model/api_response.h"

namespace vesk {

class Origins;

// Failover's limit is for each single request, not for the whole search.
struct ApiRequest {
  QString path;  // Begins with "/". Outside values go in through urlPath().
  HttpHeaders headers;
  std::optional<QByteArray> body;
  Duration timeout = 5s;
};

class Failover : public Owner {
public:
  explicit Failover(Container& container);

  // Starts on one more origin every 700 ms. Gives the first conclusive answer, else the first answer of any
  // kind.
  Task<ApiResponse> race(QString method, ApiRequest request);
  // POSTs to one origin after the other. Gives the first conclusive answer, else the last answer of any kind.
  Task<ApiResponse> postInTurn(QStringList origins, ApiRequest request);

  // Whether any origin answers right now. The limit is 3 s for each, or 8 s inside a recovery session.
  Task<bool> probeRecoveryRoute(std::optional<Duration> timeout = {});

private:
  struct Race;
  struct Probe;

  Task<void> enterRace(std::shared_ptr<Race> race, QString origin);
  Task<void> probeRemaining(std::shared_ptr<Probe> probe);
  Task<Result<HttpResponse>> send(const QString& method, const QString& origin, const ApiRequest& request);

  Clock& m_clock;
  ControlPlaneHttp& m_http;
  Origins& m_origins;
};

inline constexpr Provider<Failover> failoverProvider{"failoverProvider"};

}  // namespace vesk
