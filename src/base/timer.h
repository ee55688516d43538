// Callbacks in time: once, periodically, debounced or throttled.
#pragma once

#include "base/clock.h"

namespace vesk {

// Starting it again replaces what was pending, which also makes it the way to debounce.
// Tasks that the callback starts belong to `owner`, and outlive stop().
class Timer {
public:
  Timer(Lifetime owner, Clock& clock) : m_owner(std::move(owner)), m_clock(clock), m_pending(m_owner) {}

  void start(Duration delay, std::function<void()> callback);
  void repeat(Duration period, std::function<void()> callback);
  void stop();
  bool isActive() const { return m_active; }

private:
  Lifetime m_owner;
  Clock& m_clock;
  Owner m_pending;
  bool m_active = false;
};

// Drops the calls that come within `interval` of the last one that ran.
class Throttler {
public:
  Throttler(const Clock& clock, Duration interval) : m_clock(clock), m_interval(interval) {}

  void call(const std::function<void()>& action);

private:
  const Clock& m_clock;
  Duration m_interval;
  std::optional<Duration> m_lastRun;
};

}  // namespace vesk
