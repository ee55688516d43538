/*
 * Drives the two sign-in forms, which share sending a code, logging in and signing up. Each submit
 * checks the input, passes the request to send and announces the account change only after
 * success. Signing up means registering when nobody is logged in, and binding an address to the
 * present account otherwise.
 */
#include "features/auth/notifier/sign_in_forms.h"

#include "core/localization/auth_i18n.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/sign_in.h"
#include "features/rewards/data/invitations.h"

namespace vesk {

Task<void> SignInForm::sendCode() {
  const QString address = credentials().email;
  if (!isValidEmail(address)) co_return m_error.set(serviceTextOr("invalidEmail", "请输入有效的邮箱地址"));
  clearError();
  const DetailedResult sent = co_await m_container.get(signInProvider).sendVerifyCode(address);
  sent.err ? m_error.set(*sent.err) : startCooldown();
}

bool SignInForm::hasAccount() const {
  return m_container.get(sessionProvider).isLoggedIn();
}

Task<ErrorText> SignInForm::logIn(const Credentials& input) const {
  return m_container.get(signInProvider).login(input.email, input.password);
}

Task<ErrorText> SignInForm::signUp(Credentials input, QString inviteSource) {
  SignIn& signIn = m_container.get(signInProvider);
  // Someone already logged in keeps that account and gets an address for it. Registering would
  // start a separate one.
  if (!hasAccount())
    co_return co_await signIn.registerAccount(input.email, input.password, input.code, input.inviteCode);
  const DetailedResult bound = co_await signIn.bindEmail(input.email, input.password, input.code);
  // The account is there now, so a refused invitation is no failure.
  if (!bound.err && !input.inviteCode.isEmpty())
    co_await m_container.get(invitationsProvider).applyInvite(input.inviteCode, inviteSource);
  co_return bound.err;
}

GateForm::GateForm(Container& container) : SignInForm(container) {
  const Session& session = container.get(sessionProvider);
  const QString remembered = session.rememberedEmail().value_or(QString());
  email.set(remembered);
  // The remembered address fills the field in any case, but is offered for quick sign-in only if
  // the session allows it.
  if (session.canQuickLogin()) m_quickEmail.set(remembered);
}

Observable<QString> GateForm::quickEmail() const {
  // The offer is hidden while signing up and returns with the login mode, because m_quickEmail
  // itself is not cleared.
  return [signsUp = isSignUp, address = m_quickEmail] { return signsUp.get() ? QString() : address.get(); };
}

void GateForm::chooseMode(bool signsUp) const {
  isSignUp.set(signsUp);
  clearError();
}

Task<void> GateForm::submit() {
  const Credentials input = credentials();
  const bool signsUp = isSignUp.get();
  // The references stay valid because this coroutine waits for send, and with it the request, to
  // finish.
  const auto request = [&] { return signsUp ? signUp(input, "register_gate") : logIn(input); };
  if (co_await send(signsUp ? checkGateSignUp(input) : checkSignIn(input), request)) finish();
}

Task<void> GateForm::quickSignIn() {
  const Result<ErrorText> outcome = co_await settled(m_container.get(sessionProvider).quickLogin());
  // A failed quick sign-in shows no error. It withdraws the offer, which leaves the ordinary form
  // with the address filled in.
  outcome && !*outcome ? finish() : m_quickEmail.set({});
}

void GateForm::finish() const {
  m_container.get(accountEventsProvider).notifyAccountChanged();
  // Besides the account change, this makes listeners such as the avatar's tier fetch a fresh user
  // record.
  m_container.get(userStatusEventsProvider).notifyRefresh();
}

PanelForm::PanelForm(Container& container, const QString& initialEmail, bool passwordOptional)
    : SignInForm(container), m_passwordOptional(passwordOptional) {
  email.set(initialEmail);
  // A given address opens the form for login, an empty one for signing up.
  isSignUp.set(initialEmail.isEmpty());
}

Observable<bool> PanelForm::isPasswordOptional() const {
  // Logging in needs a password in any case, so the option counts only while signing up.
  return isSignUp.map([optional = m_passwordOptional](bool signsUp) { return signsUp && optional; });
}

Task<std::optional<QString>> PanelForm::submit() {
  const Credentials input = credentials();
  const bool signsUp = isSignUp.get();
  // Settled before the request, because after a registration hasAccount would be true as well and
  // the success would pass for a binding.
  const bool binds = signsUp && hasAccount();
  const ErrorText fault = signsUp ? checkPanelSignUp(input, m_passwordOptional, binds) : checkSignIn(input);
  const auto request = [&] { return signsUp ? signUp(input, "manual") : logIn(input); };
  if (!co_await send(fault, request)) co_return std::nullopt;

  if (binds) reportBound("profile", false, input);
  m_container.get(accountEventsProvider).notifyAccountChanged();
  // Binding is tested first, since it is also a sign-up and would otherwise get the registration
  // text.
  if (binds) co_return serviceText("bindSuccess");
  co_return signsUp ? serviceText("registerSuccess") : serviceText("loginSuccess");
}

}  // namespace vesk
