/*
 * Asks for a pairing code in a dialog and tells the caller whether the pairing succeeded. The
 * running request is kept outside the dialog, so its outcome still reaches the caller if the
 * dialog goes first.
 */
#include "features/auth/widget/pair_dialog.h"

#include "features/auth/notifier/code_forms.h"
#include "features/auth/widget/form_controls.h"

namespace vesk {
namespace {

View pairDialog(const PairForm& form, const Action& submit, const Action& cancel) {
  const View field = appTextField(form.code, {.hint = "••••••", .maxLength = kCodeLength, .onSubmit = submit})
                         .font(26, 700)
                         .letterSpacing(10)
                         .textAlign(Align::center)
                         .color(colors::onSurface)
                         .leftToRight()
                         .accessibleName(live("pairTitle"))
                         .named("pairingCodeField")
                         .autofocus();
  return dialog(
      live("pairTitle"), column(text(live("pairHint")), field, errorLine(form)).spacing(16),
      {textButton(live("cancel"), cancel).disabledWhile(form.busy()),
       filledButton(live("pairSubmit"), submit, {.loading = form.busy()}).minHeight(40).named("submit")});
}

}  // namespace

Task<bool> showPairDialog(Container& container) {
  const auto form = std::make_shared<PairForm>(container);
  const State<std::optional<Task<bool>>> request;
  const auto build = [&](const Close<bool>& close) {
    const Action submit = [form, request, close] {
      // Enter in the field can ask again while a request runs. A second one would replace the
      // first in `request`, and its result would be lost.
      if (form->busy().get()) return;
      request.set(form->submit());
      // Bound to the dialog's lifetime, as there is nothing to close once it has gone. A failed
      // pairing leaves it open with the error.
      request.get()->whenDone(close.lifetime(), [close](const Task<bool>& paired) {
        if (paired.result()) close(true);
      });
    };
    return pairDialog(*form, submit, close);
  };
  // Success closes with true and cancelling closes without a value, so having a value is enough to
  // show the notice.
  if (co_await container.get(overlaysProvider).showDialog<bool>(build, {.maxWidth = 400, .radius = 16}))
    container.get(noticesProvider).showSnackBar({serviceText("pairSuccess"), 2s});
  // If nothing was submitted the answer is false. If the dialog went while a request was running,
  // this waits for that request and returns its result.
  co_return request.get() && co_await *request.get();
}

}  // namespace vesk
