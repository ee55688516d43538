// Tells the screens that a payment has gone through.
#pragma once

#include "features/auth/data/account_events.h"

namespace vesk {

struct PaymentEvents : EventBus {
  void notifySuccess() const { m_event.add(); }
};

inline constexpr Provider<PaymentEvents> paymentEventsProvider{"paymentEventsProvider"};

}  // namespace vesk
