// Times a call from its arrival in the core to its answer, and journals that as "served" once the answer
// is ready: the method, "began" on the steady clock in microseconds (which the processes of a machine
// share) and the "ms" it took. A bench takes that off what it measures of the client.
#pragma once

#include "sandbox/core/outlets.h"

#include <chrono>

namespace vesk::sandbox {

class ServedCall {
public:
  using Clock = std::chrono::steady_clock;

  ServedCall(Outlets& outlets, std::string method, Clock::time_point arrived = Clock::now())
      : m_outlets(outlets), m_method(std::move(method)), m_arrived(arrived) {}
  ServedCall(const ServedCall&) = delete;
  ServedCall& operator=(const ServedCall&) = delete;

  ~ServedCall() {
    const std::chrono::duration<double, std::milli> spent = Clock::now() - m_arrived;
    const auto began = std::chrono::duration_cast<std::chrono::microseconds>(m_arrived.time_since_epoch());
    m_outlets.journal("served", {{"method", m_method}, {"began", began.count()}, {"ms", spent.count()}});
  }

private:
  Outlets& m_outlets;
  const std::string m_method;
  const Clock::time_point m_arrived;
};

}  // namespace vesk::sandbox
