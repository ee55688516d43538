// The one source of "now", delays and time limits. Tests replace it and advance it by hand.
#pragma once

#include <QTimer>
#include <map>

#include "base/container.h"
#include "base/date_time.h"
#include "base/task.h"
#include "base/text.h"

namespace vesk {

class Clock {
public:
  Clock();
  virtual ~Clock();

  virtual DateTime now() const;
  virtual Duration elapsed() const;  // Monotonic, from an arbitrary start.

  // Calls back once after `delay`, unless `owner` goes first.
  void schedule(const Lifetime& owner, Duration delay, std::function<void()> callback);

  Task<void> delay(Duration span);

  // Throws a TimeoutError after `limit`. That ends the wait, not the work.
  template <class T>
  Task<T> withTimeout(Task<T> task, Duration limit) {
    const Owner waiting;
    const Completer<void> expired;
    schedule(waiting, limit, [expired] { expired.complete(); });
    co_await whenAny(task, expired.task());
    if (!task.isDone()) throw TimeoutError(concat("Timed out after ", inMilliseconds(limit), " ms"));
    co_return task.result();
  }

protected:
  std::optional<Duration> nextDue() const;
  void runDue();

private:
  using Key = std::pair<Duration, std::uint64_t>;  // Due time, then order of scheduling.
  struct Alarm {
    Lifetime owner;
    Lifetime::Ticket ticket;
    std::function<void()> callback;
  };

  void arm();

  std::map<Key, Alarm> m_alarms;
  std::uint64_t m_lastId = 0;
  QTimer m_timer;
};

inline constexpr Provider<Clock> clockProvider{"clockProvider"};

class Stopwatch {
public:
  explicit Stopwatch(const Clock& clock) : m_clock(&clock), m_start(clock.elapsed()) {}

  Duration elapsed() const { return m_clock->elapsed() - m_start; }
  qint64 milliseconds() const { return inMilliseconds(elapsed()); }

private:
  const Clock* m_clock;
  Duration m_start;
};

}  // namespace vesk
