// How screens tell each other to reload. A listener stays for as long as its owner does.
#pragma once

#include "base/container.h"
#include "base/stream.h"

namespace vesk {

class EventBus {
public:
  void addListener(const Lifetime& owner, std::function<void()> listener) const {
    m_event.listen(owner, std::move(listener));
  }

protected:
  Subject<> m_event;
};

// Tier, quota or expiry may have changed.
struct UserStatusEvents : EventBus {
  void notifyRefresh() const { m_event.add(); }
};

// Another account, or none, is signed in.
struct AccountEvents : EventBus {
  void notifyAccountChanged() const { m_event.add(); }
};

inline constexpr Provider<UserStatusEvents> userStatusEventsProvider{"userStatusEventsProvider"};
inline constexpr Provider<AccountEvents> accountEventsProvider{"accountEventsProvider"};

}  // namespace vesk
