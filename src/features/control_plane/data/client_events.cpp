#include "features/control_plane/data/client_events.h"

#include "core/app_info/app_info.h"
#include "core/preferences/preference_store.h"
#include "features/auth/data/auth_service.h"
#include "features/control_plane/data/throttle_store.h"

namespace vesk {
namespace {

constexpr char kQueueKey[] = "vesk_telemetry_queue";
constexpr qsizetype kQueueLimit = 100;
constexpr qsizetype kErrLimit = 300;

// A web page in place of an answer is a block page: the event has not arrived.
bool reachedService(const ApiResponse& answer) {
  return answer && !(answer->isSuccess() && answer->body.trimmed().startsWith('<'));
}

EventSender senderOf(const AppInfoEntity& app) {
  return {app.version, app.buildNumber, app.operatingSystemVersion};
}

}  // namespace

ClientEvents::ClientEvents(Container& container)
    : m_container(container),
      m_store(container.get(sharedPreferencesProvider)),
      m_auth(container.get(authServiceProvider)),
      m_sender(senderOf(container.get(appInfoProvider))) {}

void ClientEvents::reportClientEvent(const ClientEvent& event) {
  deliver(buildClientEventBody(event, m_sender));
}

Task<void> ClientEvents::deliver(Json body) {
  const DateTime occurredAt = m_container.get(clockProvider).now();
  bool reauthTried = false;
  const ApiResponse answer = co_await send(encodeJson(body), 3s, reauthTried);
  if (!reachedService(answer)) {
    body["occurred_at"] = occurredAt.milliseconds();
    enqueueTelemetry(toText(body));
  } else if (answer->isSuccess()) {
    m_flush.run([this] { return flushTelemetryQueue(); });
  }
}

// An event is worth having without its account, so one whose token cannot be renewed goes anonymously.
Task<ApiResponse> ClientEvents::send(QByteArray body, Duration timeout, bool& reauthTried) {
  ApiRequest request{"/api/client/event", m_auth.headers(), body, timeout};
  const ApiResponse answer = co_await m_auth.api().postWithFallback(request);
  if (!hasStatus(answer, 401)) co_return answer;

  request.headers = AuthService::anonHeaders();
  if (!std::exchange(reauthTried, true)) {
    if (!co_await m_auth.reauth()) request.headers = m_auth.headers();
  }
  co_return co_await m_auth.api().postWithFallback(request);
}

QStringList ClientEvents::telemetryQueue() const {
  return m_store.getLoose<QStringList>(kQueueKey).value_or(QStringList());
}

void ClientEvents::enqueueTelemetry(const QString& entry) {
  const QStringList queue = telemetryQueue() << entry;
  m_store.setStringList(kQueueKey, queue.last(std::min(queue.size(), kQueueLimit)));
}

Task<void> ClientEvents::flushTelemetryQueue() {
  QStringList sent;
  bool reauthTried = false;
  for (const QString& entry : telemetryQueue()) {
    if (!reachedService(co_await send(entry.toUtf8(), 5s, reauthTried))) break;
    sent.append(entry);
  }
  if (sent.isEmpty()) co_return;

  const QStringList left = mergeTelemetryQueueAfterFlush(telemetryQueue(), sent);
  if (left.isEmpty()) {
    m_store.remove(kQueueKey);
  } else {
    m_store.setStringList(kQueueKey, left);
  }
}

bool ClientEvents::passesThrottle(const QString& name, Duration window) {
  ThrottleStore& throttles = m_container.get(throttleStoreProvider);
  if (throttles.telemetryThrottled(name, window)) return false;
  throttles.markTelemetry(name);
  return true;
}

void ClientEvents::reportFailure(const QString& event, Json detail, const QString& err, const QString& app) {
  if (!err.isEmpty()) detail["err"] = truncated(err, kErrLimit);
  detail.update(sender({"platform", "os"}));
  detail["app"] = app;
  reportClientEvent({event, detail});
}

void ClientEvents::reportApiFail(const QString& op, const QString& stage, const QString& err,
                                 Duration throttle) {
  if (!passesThrottle("api_call_fail_" + op, throttle)) return;
  reportFailure("api_call_fail", {{"op", op}, {"stage", stage}}, err, appVersion());
}

void ClientEvents::reportUpdateCheckFail(const QString& stage, const QString& err, const QString& app) {
  if (passesThrottle("update_check_fail", 1h))
    reportFailure("update_check_fail", {{"stage", stage}}, err, app);
}

void ClientEvents::reportSubFetchFailure(const QString& reason) {
  reportFailure("sub_import_fail", {{"reason", reason}, {"stage", "fetch_url"}}, {}, appVersion());
}

}  // namespace vesk
