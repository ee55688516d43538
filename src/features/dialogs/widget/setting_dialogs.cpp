#include "features/dialogs/widget/setting_dialogs.h"

#include "features/dialogs/model/setting_choices.h"
#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/selection.h"
#include "ui/controls/text.h"
#include "ui/controls/text_field.h"
#include "ui/layout/layout.h"
#include "ui/view/focus.h"
#include "ui/view/keyboard_const.h"

namespace vesk {
namespace {

constexpr int kWidth = 400;

View resetButton(const Action& onReset, const Action& close) {
  return textButton(TR(common.reset), [=] {
    if (onReset) onReset();
    close();
  });
}

View cancelButton(const Action& close) {
  return textButton(TR(common.cancel.toUpper()), close);
}

View okButton(const Action& submit) {
  return textButton(TR(common.ok.toUpper()), submit);
}

QString withoutLineBreaks(const QString& input) {
  return QString(input).remove('\n').remove('\r');
}

View suggestionList(const State<QString>& entry, const QStringList& values, const QPointer<QWidget>& next) {
  const auto suggestion = [=](const QString& value) {
    return text(value).fontSize(12).maxLines(1).padding(12, 9).radius(8).onTap([=] {
      next->setFocus();
      entry.set(value);
    });
  };
  return dynamic([=] {
    QStringList offered = suggestionsFor(entry.get(), values);
    offered.removeAll("");
    return column(each(offered, suggestion)).padding(4).radius(12).background(colors::surfaceContainer);
  });
}

// The select keys lead on to `ok`, and Down into the suggestions.
View typeAheadField(const State<QString>& entry, const QStringList& values, const View& ok) {
  const View field = textField(entry).named("settingInput").autofocus();
  const View list = suggestionList(entry, values, ok.element());
  const auto leaveField = [=](const QKeyEvent& event) {
    if (!KeyboardConst::select.contains(event.key())) return false;
    ok.element()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    ok.element()->setFocus(Qt::TabFocusReason);
    return true;
  };
  field.onKey(leaveField);

  const View both = column(field, list).spacing(8).leftToRight();
  return both.onKey([both](const QKeyEvent& event) {
    if (!KeyboardConst::verticalArrows.contains(event.key())) return false;
    both.element()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    moveFocus(*both.element(), event.key() == Qt::Key_Down);
    return true;
  });
}

}  // namespace

View settingInputDialog(const SettingText& setting, const Close<QString>& close) {
  const State<QString> entry(setting.initialText);
  const Action submit = [=] { close(entry.get()); };
  const View ok = okButton(submit);
  const View field = !setting.suggestions.isEmpty()
                         ? typeAheadField(entry, setting.suggestions, ok)
                         : textField(entry, {.hint = setting.title,
                                             .filter = setting.digitsOnly ? digitsOnly : withoutLineBreaks,
                                             .onSubmit = submit})
                               .named("settingInput")
                               .autofocus();
  return dialog(setting.title, field, {resetButton(setting.onReset, close), cancelButton(close), ok})
      .width(kWidth);
}

View settingPickerDialog(const SettingChoice& setting, const Close<qsizetype>& close) {
  Views rows;
  for (const Text& label : setting.labels) {
    const auto code = setting.showFlag ? flagCodeOf(label.get()) : std::nullopt;
    rows.append(radioTile({.title = label, .trailing = code ? flag(*code, 32) : View()},
                          rows.size() == setting.selected, close.with(rows.size()))
                    .padding(8, 4));
  }
  return dialog(setting.title, column(rows),
                {resetButton(setting.onReset, close), textButton(TR(common.cancel), close)})
      .width(kWidth);
}

View settingsSliderDialog(const SettingNumber& setting, const Close<double>& close) {
  const State<double> value(setting.initialValue);
  const View reset = resetButton(setting.onReset, close);
  const View control =
      slider(value, into(value), {.min = 1, .max = 60, .divisions = 60, .label = setting.labelGen});
  control.named("settingSlider").accessibleName(setting.title).autofocus();
  const auto leaveSlider = [reset](const QKeyEvent& event) {
    if (event.key() == Qt::Key_Down) reset.element()->setFocus(Qt::TabFocusReason);
    return KeyboardConst::verticalArrows.contains(event.key());
  };
  control.onKey(leaveSlider);
  return dialog(setting.title, control, {reset, cancelButton(close), okButton([=] { close(value.get()); })})
      .width(kWidth);
}

}  // namespace vesk
