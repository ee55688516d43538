#include "features/checkout/notifier/payment_status_poll.h"

#include "features/checkout/data/orders.h"
#include "features/control_plane/data/client_events.h"
#include "platform/host.h"

namespace vesk {

PaymentStatusPoll::PaymentStatusPoll(Container& container, CheckoutNotifier& sheet, OrderStatusCheck check)
    : Owner(&sheet),
      m_container(container),
      m_sheet(sheet),
      m_check(check ? std::move(check)
                    : [&orders = container.get(ordersProvider)](
                          QString orderNo) { return orders.checkOrderStatus(std::move(orderNo)); }),
      m_timer(this, container.get(clockProvider)) {
  const Observable<std::tuple<QString, bool, std::optional<QString>>> inputs = [&sheet] {
    return std::tuple(sheet.orderNo.get(), sheet.creating.get(), sheet.payError.get());
  };
  inputs.listen(this, [this](const auto&) { restart(); });
  restart();

  const Observable<bool> resumed = container.get(hostProvider).state().map([](const WindowState& window) {
    return window.onScreen() && window.active;
  });
  resumed.listen(this, [this](bool now) {
    if (now) checkOnReturn();
  });
}

void PaymentStatusPoll::restart() {
  ++m_run;
  m_timer.stop();
  if (m_sheet.orderNo.get().isEmpty() || m_sheet.creating.get() || m_sheet.payError.get()) return;
  m_ticks = 0;
  m_inFlight = false;
  m_timer.repeat(kPeriod, [this] { tick(); });
}

Task<void> PaymentStatusPoll::tick() {
  if (m_confirmedPaid.get() || m_inFlight) co_return;
  if (++m_ticks > kMaxChecks) co_return m_timer.stop();
  const int run = m_run;
  m_inFlight = true;
  const auto status = co_await settled(m_check(m_sheet.orderNo.get()));
  // A check of an earlier run that answers late leaves the wait of the present one as it is.
  if (run == m_run) m_inFlight = false;
  if (status && *status == "paid") confirm();
}

Task<void> PaymentStatusPoll::checkOnReturn() {
  const QString orderNo = m_sheet.orderNo.get();
  if (orderNo.isEmpty() || m_confirmedPaid.get()) co_return;
  if (!m_returnReported) {
    m_returnReported = true;
    const Json planId = field(m_sheet.selectedPlan.get().value_or(Json()), "id");
    m_container.get(clientEventsProvider)
        .reportClientEvent({"pay_returned",
                            {{"order_no", orderNo}, {"method", m_sheet.methodId.get()}},
                            planId,
                            m_sheet.sessionId()});
  }
  const auto status = co_await settled(m_check(orderNo));
  if (status && *status == "paid") confirm();
}

// The sheet's success path belongs to the sheet, which outlives this stage.
void PaymentStatusPoll::confirm() {
  if (m_confirmedPaid.get()) return;
  m_confirmedPaid.set(true);
  m_timer.stop();
  m_sheet.onPaid();
}

}  // namespace vesk
