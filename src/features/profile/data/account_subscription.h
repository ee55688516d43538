// Where the subscription of the current account lies, and which profiles are therefore the service's own.
#pragma once

#include "base/clock.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

class AccountSubscription : public Owner {
public:
  explicit AccountSubscription(Container& container) : m_container(container) {}

  // The address. None when the service gives no answer, which is reported; empty when its answer names no
  // address. `timeout` limits each request.
  Task<std::optional<QString>> getSubscription(Duration timeout);

  // A subscription from this service, as opposed to another provider's or the fallback nodes.
  bool isServiceSubscription(const ProfileEntity& profile) const;

private:
  Container& m_container;
};

inline constexpr Provider<AccountSubscription> accountSubscriptionProvider{"accountSubscriptionProvider"};

}  // namespace vesk
