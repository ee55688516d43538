// The order attempt of the plans sheet, and what follows a confirmed payment.
#include "core/localization/auth_i18n.h"
#include "features/account/data/user_info.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/session.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/orders.h"
#include "features/checkout/data/payment_events.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/order_record.h"
#include "features/checkout/model/pay_methods.h"
#include "features/checkout/notifier/checkout_notifier.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

constexpr Duration kOrderLimit = 30s;
constexpr Duration kPayInfoLimit = 10s;

bool hasPayUrl(const ServiceResult& answer) {
  return answer && !looseField<QString>(*answer, "pay_url").value_or("").isEmpty();
}

bool asksToSignIn(const ServiceResult& answer) {
  return !answer && answer.error().reauth;
}

QString errorOf(const ServiceResult& answer, const QString& fallbackKey) {
  const QString detail = answer ? QString() : answer.error().message();
  return detail.isEmpty() ? serviceText(fallbackKey) : detail;
}

}  // namespace

Task<void> CheckoutNotifier::startPaymentExecution(bool retried) {
  if ((creating.get() && !retried) || !selectedPlan.get()) co_return;
  const int attempt = ++m_attempt;
  const QString method = methodId.get();
  m_attemptSession = m_sessionId.isEmpty() ? newSessionId() : m_sessionId;

  stage.set(CheckoutStage::payment);
  creating.set(true);
  payError.set(std::nullopt);
  orderNo.set({});
  payUrl.set({});
  cryptoInfo.set(std::nullopt);
  orderAmountCny.set(std::nullopt);
  paid.set(false);
  m_attemptStarted = m_clock.elapsed();

  try {
    if (isCoinMethod(method)) {
      co_await payInCoins(attempt, method, retried);
    } else {
      co_await payInFiat(attempt, method, retried);
    }
  } catch (const std::exception& error) {
    report("create_err", {{"err", QString::fromUtf8(error.what())}});
    if (isCurrent(attempt)) failAttempt(attempt, serviceText("orderTimedOut"));
  }
}

Task<void> CheckoutNotifier::payInFiat(int attempt, QString method, bool retried) {
  const PaymentRoute route = paymentRouteOf(method);
  const Json plan = *selectedPlan.get();
  const int planId = static_cast<int>(jsonWholeNumber(field(plan, "id")).value_or(0));
  Orders& orders = m_container.get(ordersProvider);
  report("create_requested");
  ServiceResult answer = co_await m_clock.withTimeout(
      orders.createCNYOrder({planId, route.channel, route.gateway, options.source}), kOrderLimit);
  if (!asksToSignIn(answer) && !hasPayUrl(answer)) {
    if (!isCurrent(attempt)) co_return;
    answer = co_await m_clock.withTimeout(
        orders.createCNYOrder({planId, route.channel, otherGateway(route.gateway), options.source}),
        kOrderLimit);
  }
  if (!isCurrent(attempt)) co_return;
  if (asksToSignIn(answer))
    co_return co_await askToSignInAgain(attempt, answer.error().message(), retried, std::nullopt);
  if (!answer) {
    const QString error = errorOf(answer, "orderFailed");
    report("create_err", {{"err", error}, {"ms", elapsedMs()}});
    co_return failAttempt(attempt, error);
  }
  const QString link = looseField<QString>(*answer, "pay_url").value_or("");
  if (link.isEmpty()) {
    report("create_err", {{"err", "empty_pay_url"}, {"ms", elapsedMs()}});
    co_return failAttempt(attempt, serviceText("payLinkFailed"));
  }
  const QString number = looseField<QString>(*answer, "order_no").value_or("");
  report("create_ok", {{"ms", elapsedMs()}, {"order_no", number}});
  orderNo.set(number);
  payUrl.set(link);
  orderAmountCny.set(displayPrice(plan, discountActive().get()));
  creating.set(false);
  m_container.get(pendingOrderWatcherProvider).remember(number);
  m_container.get(localOrdersProvider)
      .rememberLocalOrder(localOrderRecord(
          {plan, method, discountActive().get(), number, link, std::nullopt, m_clock.now()}));
  // On the desktop the payment view shows the link as a QR code, and opens it only when asked.
  report("pay_page_opened");
}

Task<void> CheckoutNotifier::payInCoins(int attempt, QString method, bool retried) {
  const PaymentRoute route = paymentRouteOf(method);
  const Json plan = *selectedPlan.get();
  const int planId = static_cast<int>(jsonWholeNumber(field(plan, "id")).value_or(0));
  Orders& orders = m_container.get(ordersProvider);
  report("create_requested", {{"method", route.channel}, {"chain", route.gateway}});
  const ServiceResult answer = co_await m_clock.withTimeout(
      orders.createOrder({planId, route.gateway, route.channel, options.source}), kOrderLimit);
  if (!isCurrent(attempt)) co_return;
  if (asksToSignIn(answer))
    co_return co_await askToSignInAgain(attempt, answer.error().message(), retried, route.channel);
  if (!answer) {
    const QString error = errorOf(answer, "orderFailed");
    report("create_err", {{"err", error}, {"ms", elapsedMs()}, {"method", route.channel}});
    co_return failAttempt(attempt, error);
  }
  const QString number = looseField<QString>(*answer, "order_no").value_or("");
  orderNo.set(number);
  orderAmountCny.set(displayPrice(plan, discountActive().get()));
  report("create_ok", {{"ms", elapsedMs()}, {"order_no", number}, {"method", route.channel}});

  const std::optional<Json> info = co_await m_clock.withTimeout(orders.getPayInfo(number), kPayInfoLimit);
  if (!isCurrent(attempt)) co_return;
  if (!info) {
    report("pay_page_failed", {{"reason", "pay_info_null"}, {"method", route.channel}});
    co_return failAttempt(attempt, serviceText("payInfoFailed"));
  }
  report("pay_page_opened", {{"method", route.channel}, {"chain", route.gateway}});
  cryptoInfo.set(info);
  creating.set(false);
  m_container.get(pendingOrderWatcherProvider).remember(number);
  m_container.get(localOrdersProvider)
      .rememberLocalOrder(
          localOrderRecord({plan, method, discountActive().get(), number, {}, info, m_clock.now()}));
}

Task<void> CheckoutNotifier::askToSignInAgain(int attempt, QString detail, bool retried,
                                              std::optional<QString> coin) {
  Json event{{"err", "reauth_required"}, {"ms", elapsedMs()}};
  if (coin) event["method"] = *coin;
  report("create_err", event);
  if (!retried) {
    const Session& session = m_container.get(authServiceProvider).session();
    const QString email = session.email().value_or(session.rememberedEmail().value_or(""));
    if (co_await m_prompts.signInAgain(email) && isCurrent(attempt)) {
      co_return co_await startPaymentExecution(true);
    }
    if (!isCurrent(attempt)) co_return;
  }
  failAttempt(attempt, detail.isEmpty() ? serviceText("sessionExpired") : detail);
}

void CheckoutNotifier::failAttempt(int attempt, const QString& error) {
  if (!isCurrent(attempt)) return;
  creating.set(false);
  payError.set(error);
}

qint64 CheckoutNotifier::elapsedMs() const {
  return inMilliseconds(m_clock.elapsed() - m_attemptStarted);
}

Task<void> CheckoutNotifier::onPaid() {
  paid.set(true);
  const std::optional<Json> plan = selectedPlan.get();
  if (!plan) co_return;
  if (const QString number = orderNo.get(); !number.isEmpty()) {
    co_await m_container.get(pendingOrderWatcherProvider).clear(number);
    m_container.get(localOrdersProvider).updateLocalOrderStatus(number, "paid");
  }
  userInfo.set(co_await m_container.get(userInfoProvider).getUserInfo(Refresh::force));
  m_container.get(paymentEventsProvider).notifySuccess();
  m_container.get(clientEventsProvider)
      .reportClientEvent({"pay_success", {{"source", options.source}}, field(*plan, "id"), m_attemptSession});

  co_await m_prompts.paymentSuccess(*plan, userInfo.get());
  const std::optional<Json> user = userInfo.get();
  if (user && field(*user, "email").is_null() && field(*user, "has_recovery_code") != true) {
    co_await m_prompts.bindEmailPrompt();
  }
  stage.set(CheckoutStage::selectPlan);
  if (m_prompts.close) m_prompts.close();
}

}  // namespace vesk
