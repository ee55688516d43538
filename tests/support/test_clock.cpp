#include "support/test_clock.h"

#include "base/post.h"

namespace vesk {

Duration TestClock::elapsed() const {
  return m_runningSince ? m_advanced + (Clock::elapsed() - *m_runningSince) : m_advanced;
}

void TestClock::advance(Duration span) {
  runPosted();
  const Duration target = elapsed() + span;
  for (auto due = nextDue(); due && *due <= target; due = nextDue()) {
    m_advanced += std::max(*due - elapsed(), Duration::zero());
    runDue();
  }
  m_advanced += std::max(target - elapsed(), Duration::zero());
  runDue();
}

std::optional<Duration> TestClock::untilNextAlarm() const {
  const auto due = nextDue();
  return due ? std::optional(std::max<Duration>(*due - elapsed(), 0s)) : std::nullopt;
}

}  // namespace vesk
