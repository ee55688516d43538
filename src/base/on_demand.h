// Work that runs only while somebody needs it, such as a stream from the core that feeds one screen.
#pragma once

#include "base/timer.h"

namespace vesk {

// The first user calls `start` with the lifetime of the run. The run ends `disposeDelay` after the last user
// has gone, unless another arrives by then.
class OnDemand : public Owner {
public:
  OnDemand(Lifetime owner, Clock& clock, Duration disposeDelay, std::function<void(Lifetime)> start);
  ~OnDemand() { endLife(); }

  void useWhile(const Lifetime& user);
  bool isRunning() const { return m_running; }

private:
  void release();

  Duration m_disposeDelay;
  std::function<void(Lifetime)> m_start;
  Timer m_disposal;
  Owner m_run{this};
  int m_users = 0;
  bool m_running = false;
};

}  // namespace vesk
