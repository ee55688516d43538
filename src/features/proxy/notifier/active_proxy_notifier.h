// The node in use. Whenever the core comes up, this also has the user's pick put back into it.
#pragma once

#include "base/async_value.h"
#include "base/observable.h"
#include "base/timer.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

class ActiveProxyNotifier : public Owner {
public:
  explicit ActiveProxyNotifier(Container& container);

  // A ProxyFailure while not connected, and an empty record while the core names none. A record that is a
  // group names its node in `groupSelectedTag`.
  Observable<AsyncValue<OutboundInfo>> state() const { return m_state; }

  void urlTest();  // At most once a second.

private:
  void follow(bool running);
  Task<void> test();

  Container& m_container;
  State<AsyncValue<OutboundInfo>> m_state;
  Throttler m_throttler;
  Owner m_subscription{this};
};

// The tag of the node that carries the traffic, also behind a group; empty when there is none.
QString tagInUse(const AsyncValue<OutboundInfo>& active);

inline constexpr Provider<ActiveProxyNotifier> activeProxyNotifierProvider{"activeProxyNotifierProvider"};

}  // namespace vesk
