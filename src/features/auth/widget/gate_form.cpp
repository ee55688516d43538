/*
 * Builds the content of the sign-in gate: mode tabs, an offer to resume the last session, the
 * input fields, links and the submit button. All of it hangs on one shared GateForm. A tab changes
 * the form's mode, and the fields, hints and captions that watch the mode follow without a
 * rebuild. Enter in a field and the submit button run the same action, whose errors come back
 * through the form to the error line. Since the values and the hidden state of the passwords live
 * in the form, the views can be rebuilt for another layout without losing them.
 */
#include "features/auth/widget/gate_form.h"

#include "features/auth/widget/form_controls.h"
#include "features/auth/widget/pair_dialog.h"
#include "features/auth/widget/recovery_sheets.h"

namespace vesk {
namespace {

using SharedForm = std::shared_ptr<GateForm>;

// Handed to each field explicitly, because the gate's dark colours do not come from the theme.
constexpr FieldColors kFieldColors{.fill = gateColors::field,
                                   .border = gateColors::line,
                                   .focus = colors::accent,
                                   .muted = gateColors::muted};

// These two belong to the container: their success ends the gate.
Task<void> submit(Container&, SharedForm form) {
  // The container parameter has no use in the body. It is there so that the task belongs to the
  // container. The result needs no handling, as the form shows its own errors.
  co_await form->submit();
}

Task<void> recover(Container& container, SharedForm form) {
  // Recovery takes place outside the form, so the form has to be told of the success. After a
  // dismissed or failed recovery the gate stays.
  if (co_await showRecoveryClaimSheet(container)) form->finish();
}

// Picks between the two texts at each read, so the result follows both the mode and any change in
// the chosen text. It copies the state and the texts, and does not hold on to the reference to the
// form.
Text byMode(const GateForm& form, const Text& signUp, const Text& signIn) {
  return [=, isSignUp = form.isSignUp] { return (isSignUp.get() ? signUp : signIn).get(); };
}

View modeTab(const SharedForm& form, bool signsUp) {
  // Each tab compares the mode with its own: while logging in the mode is false, which matches the
  // tab made with signsUp false.
  const Observable<bool> active = form->isSignUp.map([signsUp](bool now) { return now == signsUp; });
  const View bar = stack().size(24, 3).round().background(colors::accent);
  // Fades the bar by opacity, so it keeps its place in the column and the label does not move when
  // the tab changes.
  bar.opacity(animated(bar, [active] { return active.get() ? 1.0 : 0.0; }, 180ms));
  return column(text(signsUp ? live("agSignUp") : live("agLogIn")), bar)
      .align(Align::center)
      .spacing(5)
      .padding(8, 4)
      .radius(8)
      .color([active] { return active.get() ? colors::white : gateColors::muted; })
      .checkedWhile(active, QAccessible::PageTab)
      .named(signsUp ? "signUpTab" : "logInTab")
      .onTap([form, signsUp] { form->chooseMode(signsUp); });
}

View quickSignInBanner(const SharedForm& form) {
  // Empty when there is no session to offer, which hides the whole banner.
  const Text address = form->quickEmail();
  const Text caption = [address] { return serviceText("agOneTapSignIn", {{"email", address.get()}}); };
  return row(icon(icons::bolt, 18), text(caption).font(13, 500).maxLines(1).color(colors::white).expand(),
             icon(icons::arrowForward, 16))
      .spacing(8)
      .padding(12, 11)
      .radius(12)
      .color(colors::accent)
      .background(colors::accent.opacity(0.1))
      .border(colors::accent.opacity(0.35))
      .visibleWhile(isFilled(address))
      .named("quickSignIn")
      .onTap([form] { form->quickSignIn(); });
}

// A field under its label, with `beside` after it.
View input(const QString& name, const Text& label, const State<QString>& value, FieldOptions options,
           View beside = {}) {
  // The visible label is a separate text above the field, so the field is given the same words as
  // its accessible name.
  const View field = textField(value, std::move(options), kFieldColors).accessibleName(label).named(name);
  return column(text(label).font(12, 500).color(gateColors::muted), row(field.expand(), beside).spacing(8))
      .spacing(5);
}

View codeInput(const SharedForm& form) {
  // True while the countdown runs. The button is disabled for that time, and these colours show it
  // in the gate's own palette.
  const Observable<bool> waits = form->cooldown().map([](int seconds) { return seconds > 0; });
  const View button =
      sendCodeButton(*form, live("agGetCode"), [form] { form->sendCode(); })
          .height(44)
          .fontSize(13)
          .color([waits] { return waits.get() ? gateColors::muted : colors::accent; })
          .background([waits] { return waits.get() ? gateColors::field : colors::accent.opacity(0.14); });
  button.element()->greysOut = false;  // The theme's grey may be one for a light page.
  return input(
      "codeField", live("verifyCode"), form->code,
      {.hint = live("agCode6Hint"), .icon = icons::verifiedUser.outlined(), .maxLength = kCodeLength},
      button);
}

View inputs(const SharedForm& form, const Action& send) {
  // Enter in the password field sends the form when logging in. When signing up it does nothing,
  // as the confirmation and invite fields still follow. There the invite field, the last one,
  // sends it.
  const Action sendSignIn = [form, send] {
    if (!form->isSignUp.get()) send();
  };
  const Icon lock = icons::lock.outlined();
  // Fields for signing up are hidden, not removed, while logging in. Whatever they hold stays in
  // the form, so switching tabs back and forth does not clear them by itself.
  return column(input("emailField", live("email"), form->email,
                      {.hint = "name@example.com", .icon = icons::mail.outlined()}),
                codeInput(form).visibleWhile(form->isSignUp),
                input("passwordField", byMode(*form, live("agSetPassword"), live("password")), form->password,
                      {.hint = byMode(*form, live("passMin6Hint"), live("agEnterPassword")),
                       .icon = lock,
                       .obscure = true,
                       .obscured = form->passwordHidden,
                       .onSubmit = sendSignIn}),
                input("confirmationField", live("agConfirmPassword"), form->confirmation,
                      {.hint = live("agReenterPassword"),
                       .icon = lock,
                       .obscure = true,
                       .obscured = form->confirmationHidden})
                    .visibleWhile(form->isSignUp),
                input("inviteField", live("agInviteOptional"), form->inviteCode,
                      {.hint = live("agInviteHint"), .icon = icons::cardGiftcard, .onSubmit = send})
                    .visibleWhile(form->isSignUp))
      .spacing(12);
}

View link(Text label, Action action) {
  return text(std::move(label))
      .font(12, 500)
      .color(colors::accent)
      .padding(4)
      .radius(6)
      .onTap(std::move(action));
}

}  // namespace

View gateForm(Container& container, const std::shared_ptr<GateForm>& form, bool isMobile) {
  // The action owns a share of the form, so it stays valid when the layout it was built for is
  // replaced.
  const Action send = [&container, form] { submit(container, form); };
  // Both links lead to web pages and are shown while logging in.
  const View webLinks = row(link(live("agOfficialSite"), webPageOpener(container, "/")),
                            link(live("agForgotPass"), webPageOpener(container, kResetPasswordPath)))
                            .justify(Justify::spaceBetween)
                            .visibleWhile(form->isSignUp.map(std::logical_not()));
  const View otherWays =
      row(link(live("agPairingCode"), [&container] { showPairDialog(container); }).named("pairingLink"),
          text("·").color(gateColors::muted),
          link(live("agRecoveryCode"), [&container, form] { recover(container, form); })
              .named("recoveryLink"))
          .spacing(4)
          .justify(Justify::center);
  // The tabs set no font size of their own and take it from this row: 20 on mobile and 18 on
  // desktop.
  return column(row(modeTab(form, false), modeTab(form, true)).spacing(12).font(isMobile ? 20 : 18, 700),
                quickSignInBanner(form), inputs(form, send), webLinks,
                errorLine(*form).color(gateColors::error), slowHint(*form).color(gateColors::muted),
                submitButton(*form, byMode(*form, live("agSignUpAndLogIn"), live("agLogIn")), send)
                    .height(isMobile ? 48 : 44),
                otherWays)
      .spacing(12);
}

}  // namespace vesk
