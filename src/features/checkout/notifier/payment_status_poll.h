// The payment stage's own watch over its order: a check every 3 s while the order is open, and one more at
// each return to the foreground. It lasts as long as the stage is on screen, and tells of "paid" once.
#pragma once

#include "base/timer.h"
#include "features/checkout/notifier/checkout_notifier.h"

namespace vesk {

// The service's answer on an order, none when there is none; tests answer themselves.
using OrderStatusCheck = std::function<Task<std::optional<QString>>(QString orderNo)>;

class PaymentStatusPoll : public Owner {
public:
  PaymentStatusPoll(Container& container, CheckoutNotifier& sheet, OrderStatusCheck check = {});

  Observable<bool> confirmedPaid() const { return m_confirmedPaid; }

  static constexpr Duration kPeriod = 3s;
  static constexpr int kMaxChecks = 600;

private:
  void restart();
  Task<void> tick();
  Task<void> checkOnReturn();
  void confirm();

  Container& m_container;
  CheckoutNotifier& m_sheet;
  OrderStatusCheck m_check;
  Timer m_timer;
  State<bool> m_confirmedPaid;
  bool m_returnReported = false;
  // Each start of the poll is a run of its own, with its own count and its own check under way.
  int m_run = 0;
  bool m_inFlight = false;
  int m_ticks = 0;
};

}  // namespace vesk
