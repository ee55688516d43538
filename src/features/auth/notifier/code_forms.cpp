/*
 * Handles pairing, claiming a recovery code and setting one up, each through FormNotifier's send.
 * Pairing and claiming can change the account, so they announce it after success. The setup form
 * first fetches a code and later has the user's copy confirmed.
 */
#include "features/auth/notifier/code_forms.h"

#include "core/localization/auth_i18n.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/account_security.h"
#include "features/auth/data/sign_in.h"
#include "features/auth/model/credentials.h"

namespace vesk {

Task<bool> PairForm::submit() {
  const QString input = code.get().trimmed();
  // Only codes under six characters are stopped here. Longer ones are left to the service.
  const ErrorText fault = input.size() < kCodeLength ? serviceText("pairInput") : ErrorText();
  const bool paired = co_await send(fault, [&] { return m_container.get(signInProvider).pair(input); });
  if (paired) m_container.get(accountEventsProvider).notifyAccountChanged();
  co_return paired;
}

Task<bool> RecoveryClaimForm::submit() {
  const bool claimed =
      co_await send({}, [this] { return m_container.get(signInProvider).claimRecoveryCode(code.get()); });
  if (claimed) m_container.get(accountEventsProvider).notifyAccountChanged();
  co_return claimed;
}

RecoverySetupForm::RecoverySetupForm(Container& container) : FormNotifier(container) {
  // The constructor does not wait for the code. The step changes when the answer arrives.
  issue();
}

Task<void> RecoverySetupForm::issue() {
  const auto issued = co_await m_container.get(accountSecurityProvider).issueRecoveryCode();
  // The code is stored before the step changes, so whoever reacts to showing can already read it.
  m_issuedCode = issued.value_or(QString());
  if (!issued) m_error.set(issued.error());
  m_step.set(issued ? Step::showing : Step::failed);
}

void RecoverySetupForm::goTo(Step step) const {
  // An error from the step being left would make no sense on the next one.
  clearError();
  m_step.set(step);
}

Task<bool> RecoverySetupForm::submit() {
  return send({}, [this] {
    return m_container.get(accountSecurityProvider).confirmRecoveryCode(confirmation.get());
  });
}

}  // namespace vesk
