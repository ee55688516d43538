// Tells the screens that a payment has gone through; the user-status listeners follow.
#pragma once

#include "features/auth/data/account_events.h"

namespace vesk {

class PaymentEvents : public EventBus {
public:
  explicit PaymentEvents(Container& container) : m_userStatus(container.get(userStatusEventsProvider)) {}

  void notifySuccess() const {
    m_event.add();
    m_userStatus.notifyRefresh();
  }

private:
  const UserStatusEvents& m_userStatus;
};

inline constexpr Provider<PaymentEvents> paymentEventsProvider{"paymentEventsProvider"};

}  // namespace vesk
