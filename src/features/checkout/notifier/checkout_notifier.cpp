#include "features/checkout/notifier/checkout_notifier.h"

#include "features/account/data/user_info.h"
#include "features/auth/model/credentials.h"
#include "features/checkout/data/payment_events.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/checkout/data/plans.h"
#include "features/checkout/model/plan_packages.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

constexpr Duration kForcedPlansLimit = 15s;

// One plan choice at a time, for the sheet and the plans tab alike.
struct PlanChoiceGuard {
  bool busy = false;
};
constexpr Provider<PlanChoiceGuard> planChoiceGuardProvider{"planChoiceGuardProvider"};

}  // namespace

CheckoutNotifier::CheckoutNotifier(Container& container, PlansSheetOptions options, CheckoutPrompts prompts)
    : options(std::move(options)),
      m_container(container),
      m_clock(container.get(clockProvider)),
      m_prompts(std::move(prompts)),
      m_countdown(this, m_clock) {
  const CheckoutStart start = checkoutStartOf(this->options.resumeOrder);
  stage.set(start.stage);
  selectedPlan.set(start.plan);
  selectedTier.set(start.tier);
  methodId.set(start.methodId);
  orderNo.set(start.orderNo);
  payUrl.set(start.payUrl);
  cryptoInfo.set(start.cryptoInfo);
  orderAmountCny.set(start.amountCny);

  const auto refresh = [this] { refreshUser(); };
  container.get(userStatusEventsProvider).addListener(this, refresh);
  container.get(paymentEventsProvider).addListener(this, refresh);
  discountRemainingSec.map([](const auto& left) { return left.has_value(); })
      .listen(this, [this](bool counting) {
        m_countdown.stop();
        if (!counting || discountRemainingSec.get() < 1) return;
        m_countdown.repeat(1s, [this] {
          if (const auto left = discountRemainingSec.get(); left && *left > 0)
            discountRemainingSec.set(*left - 1);
        });
      });
  discountRemainingSec.listen(this,
                              [this](const auto& left) { m_discountActive.set(left.value_or(0) >= 1); });
  loadPlans();
}

Task<void> CheckoutNotifier::loadPlans() {
  loading.set(true);
  loadFailed.set(false);
  UserInfo& users = m_container.get(userInfoProvider);
  if (const auto cached = users.cachedUserInfo()) userInfo.set(cached);
  spawn(this, [this, &users]() -> Task<void> {
    if (const auto fetched = co_await users.getUserInfo()) userInfo.set(fetched);
  });

  Plans& catalogue = m_container.get(plansProvider);
  const auto cached = co_await settled(catalogue.getPlans());
  if (cached && !cached->isEmpty()) {
    plans.set(*cached);
    applyPlans(*cached);
    loading.set(false);
    refreshPlans();
    co_return;
  }
  const auto fetched =
      co_await settled(m_clock.withTimeout(catalogue.getPlans(Refresh::force), kForcedPlansLimit));
  if (fetched) {
    plans.set(*fetched);
    applyPlans(*fetched);
  }
  loadFailed.set(!fetched || fetched->isEmpty());
  loading.set(false);
}

Task<void> CheckoutNotifier::refreshPlans() {
  const auto fetched = co_await settled(
      m_clock.withTimeout(m_container.get(plansProvider).getPlans(Refresh::force), kForcedPlansLimit));
  if (!fetched || fetched->isEmpty()) co_return;
  plans.set(*fetched);
  applyPlans(*fetched);
}

void CheckoutNotifier::applyPlans(const QList<Json>& list) {
  if (list.isEmpty()) return;
  const auto left = jsonWholeNumber(field(list.first(), "discount_remaining_sec"));
  discountRemainingSec.set(left && *left >= 1 ? left : std::nullopt);
  discountLabel.set(looseField<QString>(list.first(), "discount_label").value_or(""));
  if (selectedPlan.get()) return;
  const auto monthlyVip = std::ranges::find_if(
      list, [](const Json& plan) { return planTier(plan) == "vip" && planDays(plan) == 30; });
  selectedPlan.set(monthlyVip == list.end() ? list.first() : *monthlyVip);
}

Task<void> CheckoutNotifier::refreshUser() {
  if (const auto fetched = co_await m_container.get(userInfoProvider).getUserInfo(Refresh::force))
    userInfo.set(fetched);
}

Task<void> CheckoutNotifier::enterConfirmOrder(QString tier, Json plan) {
  PlanChoiceGuard& guard = m_container.get(planChoiceGuardProvider);
  if (guard.busy) co_return;
  guard.busy = true;
  const auto release = qScopeGuard([&guard] { guard.busy = false; });

  m_sessionId = newSessionId();
  m_container.get(clientEventsProvider)
      .reportClientEvent({"buy_clicked", {{"source", options.source}}, field(plan, "id"), m_sessionId});

  UserInfo& users = m_container.get(userInfoProvider);
  if (!userInfo.get()) userInfo.set(users.cachedUserInfo());
  if (!userInfo.get()) userInfo.set(co_await users.getUserInfo());

  if (payAccountNeedsIdentity(userInfo.get())) {
    reportBare("pay_identity_gate", {{"action", "shown"}});
    if (!co_await m_prompts.identityGate()) {
      reportBare("pay_identity_gate", {{"action", "dismiss"}});
      co_return;
    }
    userInfo.set(co_await users.getUserInfo(Refresh::force));
  }
  selectedTier.set(tier);
  selectedPlan.set(plan);
  stage.set(CheckoutStage::confirmOrder);
}

void CheckoutNotifier::back() {
  if (stage.get() == CheckoutStage::confirmOrder) return stage.set(CheckoutStage::selectPlan);
  if (stage.get() == CheckoutStage::payment) changeMethod();
}

void CheckoutNotifier::changeMethod() {
  abandonAttempt();
  rememberOpenOrder();
  stage.set(CheckoutStage::confirmOrder);
}

void CheckoutNotifier::cancelOrder() {
  abandonAttempt();
  if (!orderNo.get().isEmpty() && !paid.get()) {
    m_container.get(pendingOrderWatcherProvider).clear(orderNo.get());
    m_container.get(ordersProvider).cancelOrder(orderNo.get());
  }
  stage.set(CheckoutStage::selectPlan);
}

void CheckoutNotifier::closing() {
  if (stage.get() == CheckoutStage::payment) rememberOpenOrder();
}

void CheckoutNotifier::rememberOpenOrder() {
  if (!orderNo.get().isEmpty() && !paid.get())
    m_container.get(pendingOrderWatcherProvider).remember(orderNo.get());
}

// Whatever the abandoned attempt still hears is dropped, and it tries no other gateway.
void CheckoutNotifier::abandonAttempt() {
  ++m_attempt;
  creating.set(false);
}

void CheckoutNotifier::report(const QString& event, Json detail) const {
  m_container.get(clientEventsProvider)
      .reportClientEvent({event, std::move(detail), eventPlanId(), m_attemptSession});
}

void CheckoutNotifier::reportBare(const QString& event, Json detail) const {
  m_container.get(clientEventsProvider).reportClientEvent({event, std::move(detail)});
}

QString CheckoutNotifier::newSessionId() const {
  return "app_" +
         QString::number(
             std::chrono::duration_cast<std::chrono::microseconds>(m_clock.now().sinceEpoch()).count());
}

Json CheckoutNotifier::eventPlanId() const {
  const qint64 id = jsonWholeNumber(field(selectedPlan.get().value_or(Json()), "id")).value_or(0);
  return id >= 1 ? Json(id) : Json();
}

}  // namespace vesk
