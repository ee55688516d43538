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
  bool m_changed = false;  // And not known to be applied. It is looked at whenever the connection comes up.
  Subject<> m_requests;
};

inline constexpr Provider<ConfigOptionNotifier> configOptionNotifierProvider{"configOptionNotifierProvider"};

}  // namespace vesk
