#include "features/checkout/data/pending_order_watcher.h"

#include "core/notification/in_app_notification_controller.h"
#include "features/account/data/user_info.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/payment_events.h"

namespace vesk {
namespace {

constexpr char kOrderKey[] = "pending_paid_order";
constexpr char kSinceKey[] = "pending_paid_order_at";

}  // namespace

PendingOrderWatcher::PendingOrderWatcher(Container& container)
    : m_container(container),
      m_store(container.get(sharedPreferencesProvider)),
      m_clock(container.get(clockProvider)),
      m_poll(this, m_clock) {}

Task<void> PendingOrderWatcher::remember(QString orderNo) {
  if (orderNo.isEmpty()) co_return;
  co_await settled(m_store.setString(kOrderKey, orderNo));
  co_await settled(m_store.setInt(kSinceKey, m_clock.now().milliseconds()));
  poll(orderNo);
}

void PendingOrderWatcher::poll(const QString& orderNo) {
  m_ticks = 0;
  m_poll.repeat(kPollPeriod, [this, orderNo] {
    if (++m_ticks > kPollTicks) return m_poll.stop();
    spawn(this, [this, orderNo]() -> Task<void> {
      if (co_await checkPendingSilently(orderNo)) m_poll.stop();
    });
  });
}

Task<void> PendingOrderWatcher::clear(QString orderNo) {
  m_poll.stop();
  if (storedOrder() == orderNo) co_await forget();
}

Task<void> PendingOrderWatcher::forgetAll() {
  ++m_account;
  m_poll.stop();
  co_await forget();
}

Task<bool> PendingOrderWatcher::checkPendingSilently(std::optional<QString> expectedOrderNo) {
  if (m_busy) co_return false;
  m_busy = true;
  const auto done = qScopeGuard([this] { m_busy = false; });

  const std::optional<QString> orderNo = storedOrder();
  if (!orderNo || (expectedOrderNo && expectedOrderNo != orderNo)) co_return true;
  if (isStale()) {
    co_await forget();
    co_return true;
  }
  const int account = m_account;
  const std::optional<QString> status = co_await m_container.get(ordersProvider).checkOrderStatus(*orderNo);
  if (account != m_account) co_return true;
  if (!status || *status == "pending") co_return false;
  m_poll.stop();
  co_await forget();
  if (*status == "paid") co_await settlePaid(*orderNo);
  co_return true;
}

Task<void> PendingOrderWatcher::checkAndClear(Lifetime caller) {
  const std::optional<QString> orderNo = storedOrder();
  if (!orderNo) co_return;
  if (isStale()) co_return co_await forget();
  const int account = m_account;
  const std::optional<QString> status = co_await m_container.get(ordersProvider).checkOrderStatus(*orderNo);
  if (account != m_account || !status || *status == "pending") co_return;
  m_poll.stop();
  co_await forget();
  if (*status != "paid") co_return;
  co_await settlePaid(*orderNo);
  if (!caller.ended()) {
    m_container.get(inAppNotificationControllerProvider)
        .showInfoToast("🎉 你的会员已到账,若仍显示旧状态请下拉刷新", 4s);
  }
}

std::optional<QString> PendingOrderWatcher::storedOrder() const {
  const auto orderNo = m_store.getString(kOrderKey);
  return orderNo && !orderNo->isEmpty() ? orderNo : std::nullopt;
}

bool PendingOrderWatcher::isStale() const {
  const qint64 since = m_store.getInt(kSinceKey).value_or(0);
  return m_clock.now().milliseconds() - since > inMilliseconds(kForgottenAfter);
}

Task<void> PendingOrderWatcher::forget() {
  co_await settled(m_store.remove(kOrderKey));
  co_await settled(m_store.remove(kSinceKey));
}

Task<void> PendingOrderWatcher::settlePaid(QString orderNo) {
  m_container.get(localOrdersProvider).updateLocalOrderStatus(orderNo, "paid");
  co_await m_container.get(userInfoProvider).getUserInfo(Refresh::force);
  m_container.get(paymentEventsProvider).notifySuccess();
}

}  // namespace vesk
