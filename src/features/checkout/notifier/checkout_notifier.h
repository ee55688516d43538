// One plans sheet from its opening to its closing: the catalogue, the chosen plan and method, and the order
// being paid. It lives as long as the sheet, so that an answer that comes after the sheet has gone is
// dropped with the sheet; an attempt that the user abandons within the sheet is dropped the same way.
#pragma once

#include "base/observable.h"
#include "base/timer.h"
#include "features/checkout/model/checkout_start.h"
#include "features/control_plane/model/client_event.h"

namespace vesk {

// What the sheet opens on the way, which the view supplies. Each waits until it has closed.
struct CheckoutPrompts {
  std::function<Task<bool>()> identityGate;              // Whether the account is secured now.
  std::function<Task<bool>(QString email)> signInAgain;  // Whether it worked.
  std::function<Task<void>(Json plan, std::optional<Json> userInfo)> paymentSuccess;
  std::function<Task<void>()> bindEmailPrompt;
  std::function<void()> close;  // Empty for the plans tab, which stays.
};

struct PlansSheetOptions {
  QString source;
  std::optional<QString> region;
  bool embedded = false;
  std::optional<Json> resumeOrder;
};

class CheckoutNotifier : public Owner {
public:
  CheckoutNotifier(Container& container, PlansSheetOptions options, CheckoutPrompts prompts);

  const PlansSheetOptions options;

  State<QList<Json>> plans;
  State<std::optional<Json>> userInfo;
  State<bool> loading{true};
  State<bool> loadFailed;
  State<std::optional<qint64>> discountRemainingSec;
  State<QString> discountLabel;

  State<CheckoutStage> stage;
  State<QString> selectedTier;  // "vip", "svip" or "trial".
  State<std::optional<Json>> selectedPlan;
  State<QString> methodId;
  State<bool> creating;
  State<QString> orderNo;
  State<QString> payUrl;
  State<std::optional<Json>> cryptoInfo;
  State<std::optional<double>> orderAmountCny;  // As the order was made.
  State<std::optional<QString>> payError;
  State<bool> paid;

  // Changes only when the discount starts or ends, not at every second of its countdown.
  Observable<bool> discountActive() const { return m_discountActive; }
  QString sessionId() const { return m_attemptSession; }
  DateTime now() const { return m_clock.now(); }

  Task<void> loadPlans();
  Task<void> enterConfirmOrder(QString tier, Json plan);
  Task<void> startPaymentExecution(bool retried = false);
  Task<void> onPaid();

  void back();          // From the confirmation to the plans, from the payment to the confirmation.
  void changeMethod();  // From the payment to the confirmation.
  void cancelOrder();   // From the payment to the plans.
  void closing();       // By its close button.

private:
  void applyPlans(const QList<Json>& list);
  Task<void> refreshPlans();
  Task<void> refreshUser();
  void rememberOpenOrder();
  void abandonAttempt();
  bool isCurrent(int attempt) const { return attempt == m_attempt; }

  Task<void> payInFiat(int attempt, QString method, bool retried);
  Task<void> payInCoins(int attempt, QString method, bool retried);
  // `coin` is the token of a stable-coin order, which its events name.
  Task<void> askToSignInAgain(int attempt, QString detail, bool retried, std::optional<QString> coin);
  void failAttempt(int attempt, const QString& error);
  void report(const QString& event, Json detail = nullptr) const;  // With the plan and the session.
  void reportBare(const QString& event, Json detail) const;
  QString newSessionId() const;
  Json eventPlanId() const;
  qint64 elapsedMs() const;

  Container& m_container;
  Clock& m_clock;
  CheckoutPrompts m_prompts;
  Timer m_countdown;
  State<bool> m_discountActive;
  QString m_sessionId;
  QString m_attemptSession;
  int m_attempt = 0;
  Duration m_attemptStarted{};
};

}  // namespace vesk
