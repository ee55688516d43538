// Has the core make each request of a recovery session through one node.
#pragma once

#include "base/clock.h"
#include "core/recovery/recovery_session.h"
#include "kestrincore/core_client.h"

namespace vesk {

class GrpcRecoverySession : public RecoverySession {
public:
  using ClientSource = std::function<Task<CoreClient>()>;

  // The budget counts from now, the wait for the client included.
  GrpcRecoverySession(Clock& clock, ClientSource client, QString node, Duration budget)
      : m_clock(clock),
        m_client(std::move(client)),
        m_node(std::move(node)),
        m_budget(budget),
        m_stopwatch(clock) {}

  Task<HttpResponse> request(QString method, QUrl uri, std::optional<QByteArray> body, HttpHeaders headers,
                             Duration timeout) override;
  void close() override { m_calls.endLife(); }

private:
  bool isClosed() const { return m_calls.lifetime().ended(); }
  Duration timeLeft(Duration wanted) const;

  Clock& m_clock;
  ClientSource m_client;
  QString m_node;
  Duration m_budget;
  Stopwatch m_stopwatch;
  Owner m_calls;
};

}  // namespace vesk
