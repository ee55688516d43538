#include "features/auth/widget/recovery_sheets.h"

#include <QClipboard>
#include <QGuiApplication>

#include "features/auth/notifier/code_forms.h"
#include "features/auth/widget/form_controls.h"

namespace vesk {
namespace {

using SetupForm = std::shared_ptr<RecoverySetupForm>;
using Step = RecoverySetupForm::Step;

// The code, the error line and the button, which closes the sheet on success.
View codeEntry(const auto& form, const State<QString>& code, Text caption, const Close<bool>& close) {
  const Action submit = [form, close] {
    spawn(close.lifetime(), [form, close]() -> Task<void> {
      if (co_await form->submit()) close(true);
    });
  };
  const FieldOptions options{.label = [] { return serviceTextOr("recoveryClaimTitle", "恢复码"); },
                             .icon = icons::key.outlined(),
                             .onSubmit = submit};
  return column(appTextField(code, options).named("recoveryCodeField").autofocus(), errorLine(*form),
                submitButton(*form, std::move(caption), submit))
      .spacing(12);
}

View waitingStep(View status, const Close<bool>& close) {
  return column(sheetHeading(icons::key, live("recoverySetupTitle"), {}), status,
                appButton(live("cancel"), close, AppButtonVariant::secondary).fullWidth());
}

View showingStep(Container& container, const SetupForm& form, const Close<bool>& close) {
  const Action copy = [&container, form] {
    QGuiApplication::clipboard()->setText(form->issuedCode());
    container.get(noticesProvider).showSnackBar({serviceText("recoveryCopied")});
  };
  const View code = selectableText(form->issuedCode()).font(20, 700).letterSpacing(1.2).leftToRight();
  return column(
      sheetHeading(icons::key, live("recoverySetupTitle"), live("recoverySetupBody")),
      column(code.named("recoveryCode"), textButton(live("recoveryCopy"), copy, {.icon = icons::contentCopy}))
          .align(Align::center)
          .spacing(6)
          .padding(12, 20, 12, 8)
          .radius(16)
          .background(colors::surfaceContainerHigh),
      text(live("recoverySetupOnce")).fontSize(13).color(colors::error).textAlign(Align::center),
      appButton(live("recoverySetupNext"), [form] { form->goTo(Step::confirming); })
          .fullWidth()
          .named("next"),
      textButton(live("cancel"), close).alignSelf(Align::center));
}

View confirmingStep(const SetupForm& form, const Close<bool>& close) {
  return column(sheetHeading(icons::key, live("recoveryConfirmTitle"), live("recoveryConfirmHint")),
                codeEntry(form, form->confirmation, live("recoveryConfirmBtn"), close),
                textButton(live("recoverySetupBack"), [form] { form->goTo(Step::showing); })
                    .disabledWhile(form->busy())
                    .alignSelf(Align::center)
                    .named("back"));
}

View setupStep(Container& container, const SetupForm& form, const Close<bool>& close) {
  switch (form->step().get()) {
    case Step::loading: return waitingStep(center(spinner()).height(96), close);
    case Step::failed: return waitingStep(errorLine(*form), close);
    case Step::showing: return showingStep(container, form, close);
    case Step::confirming: return confirmingStep(form, close);
  }
  return {};
}

}  // namespace

Task<bool> showRecoverySetupSheet(Container& container) {
  const auto form = std::make_shared<RecoverySetupForm>(container);
  const auto build = [&](const Close<bool>& close) {
    return dynamic([&container, form, close] { return sheetBody(setupStep(container, form, close)); })
        .margin(0, 8, 0, 0);
  };
  co_return co_await container.get(overlaysProvider).showSheet<bool>(build, {.dismissible = false}) == true;
}

Task<bool> showRecoveryClaimSheet(Container& container) {
  const auto form = std::make_shared<RecoveryClaimForm>(container);
  const auto build = [&](const Close<bool>& close) {
    return sheetBody(column(sheetHeading(icons::key, live("recoveryClaimTitle"), live("recoveryClaimHint")),
                            codeEntry(form, form->code, live("recoveryClaimBtn"), close)));
  };
  const bool claimed =
      co_await container.get(overlaysProvider).showSheet<bool>(build, {.dragHandle = true}) == true;
  form->endLife();
  if (claimed) container.get(noticesProvider).showSnackBar({serviceText("recoveryClaimOk")});
  co_return claimed;
}

}  // namespace vesk
