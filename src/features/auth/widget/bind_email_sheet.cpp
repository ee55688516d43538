/*
 * Shows the sheet that binds an e-mail address, and carries its result back to the caller. The
 * views work on one BindEmailForm, whose merge state decides the wording, whether the code row
 * shows and whether a password is required. A successful submit yields a notice, and closing the
 * sheet with that notice is what marks success.
 */
#include "features/auth/widget/bind_email_sheet.h"

#include "features/auth/notifier/bind_email_form.h"
#include "features/auth/widget/form_controls.h"

namespace vesk {
namespace {

using SharedForm = std::shared_ptr<BindEmailForm>;

View passwordLine(const SharedForm& form, const Action& submit) {
  const State<bool> revealed = form->passwordRevealed;
  // The password may be left out when binding a new address, but not when merging.
  const View field = passwordField(*form, form->merge().map(std::logical_not()), submit);
  // Reveals the field before focusing it, since until then it is hidden behind the button.
  const Action reveal = [revealed, field] {
    revealed.set(true);
    field.autofocus();
  };
  return column(field.visibleWhile(revealed),
                textButton(live("bindPassOptional"), reveal, {.icon = icons::add})
                    .visibleWhile(revealed.map(std::logical_not())));
}

View bindEmailSheet(const SharedForm& form, const Close<QString>& close) {
  const Observable<bool> merge = form->merge();
  const Action submit = [form, close] {
    // The submission runs within the sheet's lifetime. Without a notice the sheet stays open, so
    // the user can read the error and try again.
    spawn(close.lifetime(), [form, close]() -> Task<void> {
      if (const auto notice = co_await form->submit()) close(*notice);
    });
  };
  const View heading = sheetHeading(
      icons::markEmailRead, live("bindEmail"),
      [merge] { return merge.get() ? serviceText("bindMergeHint") : serviceText("bindSheetSubtitle"); },
      [merge] { return merge.get() ? colors::primary : colors::onSurfaceVariant; });
  const Text caption = [merge] { return merge.get() ? serviceText("bindMergeBtn") : serviceText("confirm"); };
  return sheetBody(
      column(heading, emailField(*form, [form](const QString&) { form->emailChanged(); }).autofocus(),
             codeRow(*form, [form] { form->sendCode(); }).visibleWhile(merge.map(std::logical_not())),
             passwordLine(form, submit), errorLine(*form), submitButton(*form, caption, submit)));
}

}  // namespace

Task<bool> showBindEmailSheet(Container& container, QString where) {
  const auto form = std::make_shared<BindEmailForm>(container, where);
  const std::optional<QString> notice =
      co_await container.get(overlaysProvider)
          .showSheet<QString>([&](const Close<QString>& close) { return bindEmailSheet(form, close); },
                              {.dragHandle = true});
  // Callbacks of the views share ownership of the form, so its end is declared here and not left
  // to the last reference. This happens after a dismissal too.
  form->endLife();
  if (notice) container.get(noticesProvider).showSnackBar({*notice, 5s});
  co_return notice.has_value();
}

}  // namespace vesk
