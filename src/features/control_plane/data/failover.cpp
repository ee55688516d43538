#include "features/control_plane/data/failover.h"

#include "core/logger/logger.h"
#include "core/recovery/recovery_session.h"
#include "features/control_plane/data/origins.h"

namespace vesk {
namespace {

constexpr Logger loggy{"Failover"};
constexpr Duration kRaceStagger = 700ms;
constexpr Duration kPauseBetweenWrites = 200ms;
constexpr int kProbesAtOnce = 4;

}  // namespace

struct Failover::Race {
  QString method;
  ApiRequest request;
  qsizetype unfinished = 0;
  ApiResponse firstAnswer;
  Completer<ApiResponse> result;
};

struct Failover::Probe {
  QStringList remaining;
  ApiRequest request;
  Completer<void> answered;
};

Failover::Failover(Container& container)
    : m_clock(container.get(clockProvider)),
      m_http(container.get(controlPlaneHttpProvider)),
      m_origins(container.get(originsProvider)) {}

Task<Result<HttpResponse>> Failover::send(const QString& method, const QString& origin,
                                          const ApiRequest& request) {
  return settled(m_http.endpointRequest(method, QUrl(origin + request.path),
                                        {request.headers, request.body, request.timeout}));
}

Task<ApiResponse> Failover::race(QString method, ApiRequest request) {
  const QStringList origins = m_origins.orderedUrls();
  if (origins.isEmpty()) co_return std::nullopt;

  const auto race = std::make_shared<Race>(Race{method, request, origins.size()});
  for (const QString& origin : origins) {
    if (origin != origins.first()) co_await whenAny(m_clock.delay(kRaceStagger), race->result.task());
    if (race->result.isCompleted()) break;
    enterRace(race, origin);
  }
  co_return co_await race->result.task();
}

Task<void> Failover::enterRace(std::shared_ptr<Race> race, QString origin) {
  const auto answer = co_await send(race->method, origin, race->request);
  if (race->result.isCompleted()) co_return;

  const bool isRead = race->method == "GET";
  if (answer && isConclusive(*answer)) {
    if (isRead || !isAccessRefusal(*answer)) m_origins.recordGood(origin);
    co_return race->result.complete(*answer);
  }
  if (isRead) {
    loggy.debug("[Fallback] ", origin, race->request.path, " → ",
                answer ? toText(answer->status) : "error: " + toText(answer.error()));
  }
  if (!answer) m_origins.markFailed(origin);
  if (answer && !race->firstAnswer) race->firstAnswer = *answer;
  if (--race->unfinished == 0) race->result.complete(race->firstAnswer);
}

Task<ApiResponse> Failover::postInTurn(QStringList origins, ApiRequest request) {
  ApiResponse lastAnswer;
  for (const QString& origin : origins) {
    if (origin != origins.first()) co_await m_clock.delay(kPauseBetweenWrites);
    const auto answer = co_await send("POST", origin, request);
    if (!answer) {
      m_origins.markFailed(origin);
      continue;
    }
    lastAnswer = *answer;
    if (!isConclusive(lastAnswer)) continue;
    if (!isAccessRefusal(*answer)) m_origins.recordGood(origin);
    break;
  }
  co_return lastAnswer;
}

Task<bool> Failover::probeRecoveryRoute(std::optional<Duration> timeout) {
  const ApiRequest request{.path = "/api/app/version",
                           .timeout = timeout.value_or(currentRecoverySession() ? 8s : 3s)};
  const auto probe = std::make_shared<Probe>(Probe{m_origins.allEndpoints(), request});
  QList<Task<void>> workers;
  for (int i = 0; i < kProbesAtOnce; ++i) workers.append(probeRemaining(probe));
  co_await whenAny(probe->answered.task(), whenAll(workers));
  co_return probe->answered.isCompleted();
}

Task<void> Failover::probeRemaining(std::shared_ptr<Probe> probe) {
  while (!probe->answered.isCompleted() && !probe->remaining.isEmpty()) {
    const QString origin = probe->remaining.takeFirst();
    const auto sent = co_await send("GET", origin, probe->request);
    const HttpResponse answer = sent.value_or(HttpResponse());
    const auto version = looseField<QString>(jsonBody(answer), "latest_version");
    if (probe->answered.isCompleted()) break;
    if (answer.status != 200 || !version || version->isEmpty()) {
      loggy.debug("[Probe] ", origin, " → ", sent ? toText(answer.status) : "error: " + toText(sent.error()));
      continue;
    }
    m_origins.recordGood(origin);
    probe->answered.complete();
  }
}

}  // namespace vesk
