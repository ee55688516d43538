// Runs a task about once per interval, and at once on request. It sleeps in long stretches, so it is not
// punctual.
#pragma once

#include "base/clock.h"

namespace vesk {

class PeriodicWorker : public Owner {
public:
  struct Settings {
    const char* name;
    Duration interval;
    Duration timeLimit;  // A run that takes longer is no longer waited for.
    Duration shortestSleep;
    Duration longestSleep;
  };

  PeriodicWorker(Lifetime owner, Clock& clock, Settings settings, std::function<Task<void>()> task)
      : Owner(std::move(owner)), m_clock(clock), m_settings(settings), m_task(std::move(task)) {}

  Task<void> start();    // The first run comes at once. Goes on until the worker is destroyed.
  Task<void> trigger();  // Ignored while a run is under way.

private:
  Task<void> run();

  Clock& m_clock;
  Settings m_settings;
  std::function<Task<void>()> m_task;
  DateTime m_started;
  enum class Status { idle, running, finished } m_status = Status::idle;
};

}  // namespace vesk
