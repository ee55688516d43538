// Launch at login: on by default, and mirrored by a scheduled task, which alone can start an elevated
// program.
#pragma once

#include "base/observable.h"
#include "base/single_flight.h"
#include "base/timer.h"
#include "platform/launch_at_login.h"

namespace vesk {

class AutoStartNotifier : public Owner {
public:
  explicit AutoStartNotifier(Container& container);

  Task<void> build();  // Once, at start-up.

  Observable<bool> value() const { return m_enabled; }

  // When the system refuses, these throw and the value stays.
  Task<void> enable();
  Task<void> disable();

  bool updateStatus();  // Picks up a change that was made outside the client.

private:
  Task<void> enableAtFirstRun();
  Task<void> change(bool enabled);
  Task<void> syncTask(bool enabled);

  Container& m_container;
  LaunchAtLogin& m_system;
  LoginEntry m_entry;
  State<bool> m_enabled;
  Timer m_statusTimer;
  TaskQueue m_schedulerRuns{this};  // So that the last choice is also the last to reach the scheduler.
};

inline constexpr Provider<AutoStartNotifier> autoStartNotifierProvider{"autoStartNotifierProvider"};

}  // namespace vesk
