// A clock that stands still until a test advances it.
#pragma once

#include "base/clock.h"

namespace vesk {

class TestClock : public Clock {
public:
  DateTime now() const override { return m_start + elapsed(); }
  Duration elapsed() const override;

  // Runs each alarm at its own time, and whatever it wakes, before going on to the next.
  void advance(Duration span);
  std::optional<Duration> untilNextAlarm() const;

  // From here on real time passes too, and advance() skips ahead: for journeys through the whole client.
  void letRun() { m_runningSince = Clock::elapsed(); }

  // Reads no earlier than `time` from here on: a client started again over the same data must not find its
  // own marks in the future.
  void goOnFrom(DateTime time) {
    if (time > now()) m_start = time - elapsed();
  }

private:
  DateTime m_start = DateTime::fromSeconds(inSeconds(Clock::now().sinceEpoch()));
  Duration m_advanced{};
  std::optional<Duration> m_runningSince;
};

}  // namespace vesk
