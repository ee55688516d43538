#include "base/clock.h"

#include <algorithm>

#include "base/post.h"

namespace vesk {

Clock::Clock() {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.callOnTimeout([this] { runDue(); });
}

Clock::~Clock() {
  for (const auto& [key, alarm] : std::exchange(m_alarms, {})) alarm.owner.forget(alarm.ticket);
}

DateTime Clock::now() const {
  return DateTime(std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch()));
}

Duration Clock::elapsed() const {
  return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void Clock::schedule(const Lifetime& owner, Duration delay, std::function<void()> callback) {
  if (owner.ended()) return;
  const Key key{elapsed() + std::max(delay, Duration::zero()), ++m_lastId};
  m_alarms.emplace(key,
                   Alarm{owner, owner.onEnd([this, key] { m_alarms.extract(key); }), std::move(callback)});
  arm();
}

Task<void> Clock::delay(Duration span) {
  const Completer<void> over;
  schedule(Context::current().lifetime, span, [over] { over.complete(); });
  return over.task();
}

std::optional<Duration> Clock::nextDue() const {
  if (m_alarms.empty()) return std::nullopt;
  return m_alarms.begin()->first.first;
}

void Clock::runDue() {
  // Alarms that are set meanwhile wait for the next turn, so that the event loop is never starved.
  const Key last{elapsed(), m_lastId};
  while (!m_alarms.empty() && m_alarms.begin()->first <= last) {
    const Alarm alarm = std::move(m_alarms.extract(m_alarms.begin()).mapped());
    alarm.owner.forget(alarm.ticket);
    runCallback(alarm.owner, alarm.callback);
    runPosted();
  }
  arm();
}

void Clock::arm() {
  const auto due = nextDue();
  if (!due) return m_timer.stop();
  const Duration wait = std::clamp<Duration>(*due - elapsed(), 0s, 24h);
  m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

}  // namespace vesk
