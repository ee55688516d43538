// Two ways to keep tasks from overlapping: share the one that runs, or queue behind it.
#pragma once

#include "base/task.h"

namespace vesk {

// Callers that arrive while the work runs get its result instead of starting it again.
template <class T>
class SingleFlight {
public:
  explicit SingleFlight(Lifetime owner) : m_owner(std::move(owner)) {}

  bool isRunning() const { return m_running && !m_running->isDone(); }

  template <class Body>
  Task<T> run(Body body) {
    if (isRunning()) return *m_running;
    // Registered before the body starts, which may call back in.
    const Completer<T> flight;
    m_running = flight.task();
    spawn(m_owner, std::move(body)).whenDone(m_owner, [flight](const Task<T>& done) {
      flight.completeWith(attempt([&] { return done.result(); }));
    });
    return flight.task();
  }

  // The next caller starts anew; those already waiting still get the old result.
  void forget() { m_running.reset(); }

private:
  Lifetime m_owner;
  std::optional<Task<T>> m_running;
};

// Runs bodies one after another, in the order given. One that fails does not stop those behind it.
class TaskQueue {
public:
  explicit TaskQueue(Lifetime owner) : m_owner(std::move(owner)) {}

  template <class Body>
  std::invoke_result_t<Body&> run(Body body) {
    const Completer<void> finished;
    return runAfter(m_owner, std::exchange(m_last, finished.task()), finished, std::move(body));
  }

private:
  template <class Body>
  static std::invoke_result_t<Body&> runAfter(Lifetime, Task<void> previous, Completer<void> finished,
                                              Body body) {
    const Finally next([&] { finished.complete(); });
    co_await previous;
    co_return co_await body();
  }

  Lifetime m_owner;
  Task<void> m_last = readyTask();
};

}  // namespace vesk
