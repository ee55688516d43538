/*
 * Supplies the fields, buttons and messages that the account forms put together. The controls bind
 * to the state of the form they are given: typing writes to its fields, while captions, errors and
 * the busy state follow its observables. What a button does is passed in by the caller, so none of
 * them submits or sends a code by itself.
 */
#include "features/auth/widget/form_controls.h"

#include "core/utils/uri_utils.h"
#include "features/control_plane/data/web_addresses.h"

namespace vesk {

View sheetBody(View content) {
  return scrollView(content.spacing(12).padding(24, 16, 24, 24));
}

View sheetHeading(Icon symbol, Text title, Text explanation, Observable<Color> ink) {
  // An empty explanation hides its line. As it may be a live text, this is decided again whenever
  // it changes.
  return column(row(iconTile(symbol.outlined(), colors::accent),
                    text(std::move(title), Type::titleLarge).expand())
                    .spacing(12),
                text(explanation).lineHeight(1.5).color(std::move(ink)).visibleWhile(isFilled(explanation)))
      .spacing(12)
      .margin(0, 0, 0, 4);
}

View emailField(const EmailForm& form, OnChange<QString> onChange) {
  return appTextField(
             form.email,
             {.label = live("email"), .icon = icons::mail.outlined(), .onChange = std::move(onChange)})
      .named("emailField");
}

View passwordField(const EmailForm& form, const Observable<bool>& optional, Action submit) {
  // Captures by copy, because `optional` is a reference parameter and the label is read long after
  // this call.
  const Text label = [=] {
    return optional.get() ? serviceText("bindPassOptional") : serviceText("password");
  };
  const Text help = [=] { return optional.get() ? serviceText("bindPassOptionalHint") : QString(); };
  return appTextField(form.password, {.label = label,
                                      .help = help,
                                      .icon = icons::lock.outlined(),
                                      .obscure = true,
                                      .onSubmit = std::move(submit)})
      .named("passwordField");
}

View sendCodeButton(const EmailForm& form, Text firstCaption, Action sendCode) {
  const Observable<int> cooldown = form.cooldown();
  // The countdown wins over the other captions. With 42 seconds left it reads "42s". At 0 it
  // offers to resend if a code was sent, and otherwise shows the first caption.
  const Text caption = [cooldown, sent = form.codeSent(), firstCaption] {
    if (cooldown.get() > 0) return concat(cooldown.get(), "s");
    return sent.get() ? serviceText("resendBtn") : firstCaption.get();
  };
  return appButton(caption, std::move(sendCode), AppButtonVariant::secondary)
      .minWidth(88)
      .disabledWhile([cooldown] { return cooldown.get() > 0; })
      .named("sendCode");
}

View codeRow(const EmailForm& form, Action sendCode) {
  // The input is limited to the length of a code.
  const FieldOptions options{
      .label = live("verifyCode"), .icon = icons::verifiedUser.outlined(), .maxLength = kCodeLength};
  return row(appTextField(form.code, options).named("codeField").expand(),
             sendCodeButton(form, live("sendBtn"), std::move(sendCode)).height(52))
      .spacing(8);
}

View errorLine(const FormNotifier& form) {
  return inlineError(form.error()).named("formError");
}

View slowHint(const FormNotifier& form) {
  // An error takes the place of the hint, so the two do not show together.
  return text(live("loginSlowHint"), Type::caption)
      .textAlign(Align::center)
      .visibleWhile(
          [slow = form.slow(), error = form.error()] { return slow.get() && error.get().isEmpty(); });
}

View submitButton(const FormNotifier& form, Text caption, Action submit) {
  // While the form is busy the button shows that it is loading.
  return appButton(std::move(caption), std::move(submit), AppButtonVariant::primary, {.loading = form.busy()})
      .fullWidth()
      .margin(0, 4, 0, 0)
      .named("submit");
}

Action webPageOpener(Container& container, const QString& path) {
  // The address is put together at the tap, not when the link is built, so it follows the web
  // address in use at that moment.
  return [&container, path] {
    container.get(uriUtilsProvider).tryLaunch(QUrl(container.get(webAddressesProvider).webUrl(path)));
  };
}

}  // namespace vesk
