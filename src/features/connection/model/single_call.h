// Lets one action run at a time, and turns the others away. (SingleFlight would let them share its result.)
#pragma once

#include "base/task.h"

namespace vesk {

class SingleCall : public Owner {
public:
  using Owner::Owner;

  Task<void> run(std::function<Task<void>()> action, std::function<void()> onBusy) {
    if (m_busy) co_return onBusy();
    m_busy = true;
    const Finally done([this] { m_busy = false; });
    co_await action();
  }

private:
  bool m_busy = false;
};

}  // namespace vesk
