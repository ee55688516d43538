/*
 * Collects the inputs for its derived forms and counts down the wait after a mailed code.
 * startCooldown and forgetSentCode change the flag, the seconds and the timer together.
 */
#include "features/auth/notifier/email_form.h"

#include "features/control_plane/data/client_events.h"

namespace vesk {

EmailForm::EmailForm(Container& container)
    : FormNotifier(container), m_tick(this, container.get(clockProvider)) {}

Credentials EmailForm::credentials() const {
  return {email.get().trimmed(), password.get(), confirmation.get(), code.get().trimmed(),
          inviteCode.get().trimmed()};
}

void EmailForm::startCooldown() {
  m_codeSent.set(true);
  m_cooldown.set(60);
  m_tick.repeat(1s, [this] {
    // One step a second takes 60 down to 0, where the timer stops before the count can turn
    // negative.
    m_cooldown.set(m_cooldown.get() - 1);
    if (m_cooldown.get() == 0) m_tick.stop();
  });
}

// Stopping the timer first keeps a late tick from taking the count below 0.
void EmailForm::forgetSentCode() {
  m_tick.stop();
  m_cooldown.set(0);
  m_codeSent.set(false);
}

void EmailForm::reportBound(const QString& where, bool merge, const Credentials& input) const {
  m_container.get(clientEventsProvider)
      .reportClientEvent(
          {"bind_ok", {{"where", where}, {"merge", merge}, {"with_password", !input.password.isEmpty()}}});
}

}  // namespace vesk
