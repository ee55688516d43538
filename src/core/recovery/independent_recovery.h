// Finds a recovery node through which the service answers, and runs a piece of work in a session on it.
#pragma once

#include "base/clock.h"
#include "base/single_flight.h"
#include "core/recovery/recovery_session.h"

namespace vesk {

class IndependentRecovery : public Owner {
public:
  using Work = std::function<Task<void>()>;

  struct Operations {
    std::function<QStringList()> candidates;  // Node links, best first.
    std::function<std::shared_ptr<RecoverySession>(const QString& node, Duration limit)> createSession;
    std::function<Task<bool>()> probe;  // Runs inside a session.
    std::function<void(const QString& node)> remember;
  };

  IndependentRecovery(Lifetime owner, Clock& clock, Operations operations)
      : Owner(std::move(owner)), m_clock(clock), m_operations(std::move(operations)) {}

  // Throws RecoveryUnavailable when no node works, a TimeoutError when the work takes too long, or its own
  // error.
  Task<void> run(Work work);

private:
  Task<QString> discover();
  template <class T>
  Task<T> withNode(QString node, Duration limit, std::function<Task<T>()> work);

  Clock& m_clock;
  Operations m_operations;
  SingleFlight<QString> m_discovery{this};
};

}  // namespace vesk
