// Notices when the options differ from those that the running connection was given.
#pragma once

#include "base/stream.h"
#include "base/timer.h"

namespace vesk {

class ConfigOptionNotifier : public Owner {
public:
  explicit ConfigOptionNotifier(Container& container);

  // Only while connected, and at most once per 100 ms.
  Stream<std::monostate> reconnectRequests() const { return m_requests.stream(); }

private:
  void compareSoon();
  void compare();

  Container& m_container;
  Timer m_timer;
  bool m_changed = false;  // Since the last comparison. A change during a connect waits for it to come up.
  Subject<> m_requests;
};

inline constexpr Provider<ConfigOptionNotifier> configOptionNotifierProvider{"configOptionNotifierProvider"};

}  // namespace vesk
