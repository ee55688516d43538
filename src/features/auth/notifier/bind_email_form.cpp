/*
 * Runs the binding form in two modes, by mailed code or by merging with an existing account. A
 * 409, on sending the code or on binding, switches to merging, and a changed address switches
 * back. m_lastEmail records which address the present mode belongs to.
 */
#include "features/auth/notifier/bind_email_form.h"

#include "core/localization/auth_i18n.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/sign_in.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

constexpr int kAddressTaken = 409;

}  // namespace

BindEmailForm::BindEmailForm(Container& container, QString where)
    : EmailForm(container), m_where(std::move(where)) {
  container.get(clientEventsProvider).reportClientEvent({"bind_sheet_shown", {{"where", m_where}}});
}

void BindEmailForm::emailChanged() {
  const bool untouched = !codeSent().get() && !m_merge.get() && m_error.get().isEmpty();
  // Typing the same address again, or only adding spaces around it, keeps the sent code and the
  // mode.
  if (untouched || credentials().email == m_lastEmail) return;
  forgetSentCode();
  m_merge.set(false);
  code.set({});
  password.set({});
  clearError();
  m_lastEmail.clear();
}

Task<void> BindEmailForm::sendCode() {
  const QString address = credentials().email;
  if (address.isEmpty()) co_return m_error.set(serviceText("enterEmail"));
  if (!isValidEmail(address)) co_return m_error.set(serviceText("invalidEmail"));
  clearError();

  const DetailedResult sent = co_await m_container.get(signInProvider).sendVerifyCode(address);
  // The resend flag is read before startCooldown sets it, so the first successful sending reports
  // false.
  const Json detail{
      {"where", m_where}, {"ok", !sent.err}, {"status", sent.status}, {"resend", codeSent().get()}};
  m_container.get(clientEventsProvider).reportClientEvent({"bind_code_sent", detail});
  if (sent.status == kAddressTaken) {
    turnToMerging(address);
    clearError();
  } else if (sent.err) {
    m_error.set(*sent.err);
  } else {
    m_lastEmail = address;
    startCooldown();
  }
}

Task<std::optional<QString>> BindEmailForm::submit() {
  // Input and mode are fixed before the wait, so later typing changes neither the request nor the
  // report.
  const Credentials input = credentials();
  const bool merges = m_merge.get();
  if (!co_await send(checkBinding(input, merges), [&] { return bind(input, merges); }))
    co_return std::nullopt;
  reportBound(m_where, merges, input);
  m_container.get(accountEventsProvider).notifyAccountChanged();
  co_return input.password.isEmpty() ? serviceText("bindSuccessNoPass") : serviceText("bindSuccess");
}

Task<ErrorText> BindEmailForm::bind(Credentials input, bool merges) {
  // The code is dropped when merging, even if the field still holds one, because bindEmail merges
  // only without a code.
  const Result<DetailedResult> bound =
      co_await settled(m_container.get(signInProvider)
                           .bindEmail(input.email, input.password, merges ? QString() : input.code));
  if (!bound) co_return serviceText("bindFailed");
  // A 409 while already merging is an ordinary refusal and is shown as one.
  if (merges || bound->status != kAddressTaken) co_return bound->err;
  turnToMerging(input.email);
  // The password typed so far was meant for this account, and the other account's is needed now.
  // Returning the hint as an error keeps submit from reporting success.
  password.set({});
  co_return serviceText("bindMergeHint");
}

void BindEmailForm::turnToMerging(const QString& address) {
  m_merge.set(true);
  passwordRevealed.set(true);
  m_lastEmail = address;
}

}  // namespace vesk
