#include "kestrincore/grpc_recovery_session.h"

namespace vesk {

Task<HttpResponse> GrpcRecoverySession::request(QString method, QUrl uri, std::optional<QByteArray> body,
                                                HttpHeaders headers, Duration timeout) {
  const Duration wait = timeLeft(timeout);
  const CoreClient client = co_await m_clock.withTimeout(m_client(), wait);

  const Duration limit = timeLeft(timeout);
  RecoveryRequest call{.nodeUri = m_node,
                       .method = method,
                       .url = uri.toString(QUrl::FullyEncoded),
                       .body = body.value_or(QByteArray()),
                       .timeoutMs = static_cast<quint32>(std::max<qint64>(inMilliseconds(limit), 1))};
  for (const auto& [name, value] : headers) call.headers[name] = value;

  const auto answer = client.recoverControl(m_calls, call, limit);
  co_await settled(answer);
  if (isClosed()) throw RecoveryUnavailable();

  const RecoveryResponse received = answer.result();
  HttpResponse response{.status = received.statusCode, .body = received.body};
  for (const auto& [name, value] : received.headers.asKeyValueRange())
    response.headers[name.toLower()] = value;
  co_return response;
}

Duration GrpcRecoverySession::timeLeft(Duration wanted) const {
  constexpr Duration kLongestCall = 15s;
  const Duration left = m_budget - m_stopwatch.elapsed();
  if (isClosed() || left <= 0s) throw RecoveryUnavailable();
  return std::min({wanted, left, kLongestCall});
}

}  // namespace vesk
