#include "features/profile/notifier/periodic_worker.h"

#include "core/logger/logger.h"

namespace vesk {

Task<void> PeriodicWorker::start() {
  while (true) {
    const Duration wait = m_status == Status::finished ? m_settings.interval : m_settings.timeLimit;
    if (m_clock.now() - m_started >= wait) {
      co_await run();
    } else {
      co_await m_clock.delay(std::clamp(wait / 2, m_settings.shortestSleep, m_settings.longestSleep));
    }
  }
}

Task<void> PeriodicWorker::trigger() {
  if (m_status != Status::running || m_clock.now() - m_started > m_settings.timeLimit) co_await run();
}

Task<void> PeriodicWorker::run() {
  m_status = Status::running;
  m_started = m_clock.now();
  const auto outcome = co_await settled(m_clock.withTimeout(m_task(), m_settings.timeLimit));
  if (outcome) {
    m_status = Status::finished;
  } else {
    Logger(m_settings.name).warning("the run failed", outcome.error());
  }
}

}  // namespace vesk
