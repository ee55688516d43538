#include "base/on_demand.h"

namespace vesk {

OnDemand::OnDemand(Lifetime owner, Clock& clock, Duration disposeDelay, std::function<void(Lifetime)> start)
    : Owner(std::move(owner)),
      m_disposeDelay(disposeDelay),
      m_start(std::move(start)),
      m_disposal(this, clock) {}

void OnDemand::useWhile(const Lifetime& user) {
  ++m_users;
  m_disposal.stop();
  if (!std::exchange(m_running, true)) runCallback(m_run, [this] { m_start(m_run); });
  user.onEnd([this, self = lifetime()] {
    if (!self.ended()) release();
  });
}

void OnDemand::release() {
  if (--m_users > 0) return;
  m_disposal.start(m_disposeDelay, [this] {
    m_running = false;
    m_run.renewLife();
  });
}

}  // namespace vesk
