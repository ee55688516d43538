/*
 * Builds the card that signs in or signs up within the client, and the sheet that wraps it for an
 * expired session. The card's controls read and write one shared PanelForm. Submitting, pairing
 * and recovery each yield a Task<bool>, and all three go through the same helper, which runs the
 * caller's onDone after a success. The relogin sheet passes its own closing as that onDone, so
 * each of the three ways ends the sheet with true.
 */
#include "features/auth/widget/auth_panel.h"

#include "features/auth/notifier/sign_in_forms.h"
#include "features/auth/widget/form_controls.h"
#include "features/auth/widget/pair_dialog.h"
#include "features/auth/widget/recovery_sheets.h"

namespace vesk {
namespace {

using SharedForm = std::shared_ptr<PanelForm>;

// Belongs to the container, because the client must hear of a sign-in even when the panel has gone.
Task<bool> submitAndTell(Container& container, SharedForm form) {
  // An empty notice means that the attempt failed. The form keeps its error for the error line,
  // and nothing is shown here.
  const std::optional<QString> notice = co_await form->submit();
  if (notice) container.get(noticesProvider).showSnackBar({*notice, 2s});
  co_return notice.has_value();
}

Task<void> onSuccess(Task<bool> attempt, Action onDone) {
  // The attempt is awaited before onDone is tested, so it runs to its end even when the caller
  // gave no callback.
  if (co_await attempt && onDone) onDone();
}

View signUpFields(const SharedForm& form) {
  return column(appTextField(form->inviteCode, {.label = live("inviteCode"), .icon = icons::cardGiftcard})
                    .named("inviteField"),
                codeRow(*form, [form] { form->sendCode(); }))
      .spacing(12)
      .visibleWhile(form->isSignUp);
}

View otherWays(Container& container, const Action& onDone) {
  const Action pair = [&container, onDone] { onSuccess(showPairDialog(container), onDone); };
  const Action recover = [&container, onDone] { onSuccess(showRecoveryClaimSheet(container), onDone); };
  return column(textButton(live("pairEntry"), pair).font(13, 500).minHeight(34).named("pairingLink"),
                textButton(live("recoveryProfileEntry"), recover)
                    .font(13, 500)
                    .minHeight(34)
                    .named("recoveryLink"))
      .align(Align::center);
}

}  // namespace

View authPanel(Container& container, AuthPanelOptions options) {
  const auto form = std::make_shared<PanelForm>(container, options.initialEmail, options.passwordOptional);
  // Copies of a State share one value, so setting this one from the tabs also switches the fields
  // and the caption that watch the form's.
  const State<bool> isSignUp = form->isSignUp;
  const Action submit = [&container, form, onDone = options.onDone] {
    onSuccess(submitAndTell(container, form), onDone);
  };
  const Text caption = [isSignUp] { return isSignUp.get() ? serviceText("register") : serviceText("login"); };
  // Tab 0 is logging in and tab 1 signing up. The link for a forgotten password shows on tab 0,
  // the invite and code fields on tab 1. The password field and the submit button share one
  // action, so Enter and a tap do the same.
  return card(column(row(iconTile(icons::devices, colors::accent, 36),
                         text(live("bindEmailBanner")).font(13, 600).expand())
                         .spacing(12),
                     segmented(
                         {{live("login")}, {live("register")}}, [isSignUp] { return isSignUp.get() ? 1 : 0; },
                         [isSignUp](int index) { isSignUp.set(index == 1); })
                         .fullWidth(),
                     emailField(*form), passwordField(*form, form->isPasswordOptional(), submit),
                     textButton(live("forgotPassword"), webPageOpener(container, kResetPasswordPath))
                         .font(12, 500)
                         .minHeight(28)
                         .alignSelf(Align::end)
                         .visibleWhile(isSignUp.map(std::logical_not())),
                     signUpFields(form), errorLine(*form), slowHint(*form),
                     submitButton(*form, caption, submit), otherWays(container, options.onDone))
                  .spacing(12));
}

Task<bool> showReloginSheet(Container& container, QString email) {
  // Capturing by reference works because this coroutine stays suspended, with its parameters
  // alive, until the sheet has closed.
  const auto build = [&](const Close<bool>& close) {
    return sheetBody(column(text(live("sessionExpired"), Type::title).textAlign(Align::center),
                            authPanel(container, {.onDone = close.with(true), .initialEmail = email})));
  };
  // A sheet that was dismissed gives an empty optional, which compares unequal to true and so
  // counts as not signed in.
  co_return co_await container.get(overlaysProvider).showSheet<bool>(build, {.dragHandle = true}) == true;
}

}  // namespace vesk
