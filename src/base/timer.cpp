#include "base/timer.h"

namespace vesk {

void Timer::start(Duration delay, std::function<void()> callback) {
  stop();
  m_active = true;
  m_clock.schedule(m_pending, delay, [this, callback = std::move(callback)] {
    m_active = false;
    runCallback(m_owner, callback);
  });
}

void Timer::repeat(Duration period, std::function<void()> callback) {
  start(period, [this, period, callback = std::move(callback)] {
    repeat(period, callback);
    callback();
  });
}

void Timer::stop() {
  m_pending.renewLife();
  m_active = false;
}

void Throttler::call(const std::function<void()>& action) {
  if (m_lastRun && m_clock.elapsed() - *m_lastRun <= m_interval) return;
  action();
  m_lastRun = m_clock.elapsed();
}

}  // namespace vesk
