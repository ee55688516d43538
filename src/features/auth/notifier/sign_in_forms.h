// The two forms that either sign in or sign up: the gate's and the account panel's.
//
// Signing up binds the address to the device account, and registers a new account only when there is none.
#pragma once

#include "features/auth/notifier/email_form.h"

namespace vesk {

class SignInForm : public EmailForm {
public:
  using EmailForm::EmailForm;

  const State<bool> isSignUp;

  Task<void> sendCode();

protected:
  bool hasAccount() const;
  Task<ErrorText> logIn(const Credentials& input) const;
  Task<ErrorText> signUp(Credentials input, QString inviteSource);
};

class GateForm : public SignInForm {
public:
  explicit GateForm(Container& container);

  // Whether each password field hides its text: as long as the gate is shown, whatever its layout.
  const State<bool> passwordHidden{true};
  const State<bool> confirmationHidden{true};

  // The address of the session that the last sign-out kept; empty when there is none to offer.
  Observable<QString> quickEmail() const;

  void chooseMode(bool signsUp) const;
  Task<void> submit();
  Task<void> quickSignIn();
  void finish() const;  // Tells the client, which then leaves the gate.

private:
  State<QString> m_quickEmail;
};

class PanelForm : public SignInForm {
public:
  PanelForm(Container& container, const QString& initialEmail, bool passwordOptional);

  Observable<bool> isPasswordOptional() const;

  Task<std::optional<QString>> submit();  // On success, the notice to show.

private:
  bool m_passwordOptional;
};

}  // namespace vesk
