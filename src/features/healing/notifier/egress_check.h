// Finds a connection that is up but carries no traffic, and repairs it.
#pragma once

#include "base/clock.h"
#include "base/json.h"

namespace vesk {

class EgressCheck : public Owner {
public:
  explicit EgressCheck(Container& container)
      : m_container(container), m_clock(container.get(clockProvider)) {}

  // For a connection that has just come up: one failed round is enough.
  Task<void> checkEgressCanary() { return check(1); }

  // For each return to the foreground, while connected: the round before must have failed too.
  Task<void> recheckEgress();

private:
  Task<void> check(int roundsBeforeActing);
  Task<bool> answers(QString url);
  Json egressContext() const;
  void reportNoEgress(qint64 milliseconds, qsizetype targets);
  Task<void> remediateNoEgress();
  void loosenPick();

  Container& m_container;
  Clock& m_clock;
  int m_noEgressStreak = 0;
  std::optional<DateTime> m_lastRemediation;
};

inline constexpr Provider<EgressCheck> egressCheckProvider{"egressCheckProvider"};

}  // namespace vesk
