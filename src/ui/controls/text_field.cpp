/*
 * Builds text fields around editor(): a box with icon, floating label and suffix, and below it a
 * note for the error or the help. The caller's state holds the text, while observables for focus
 * and error drive the border, the label and the note. A Form makes its fields the same way but
 * supplies the error state itself, and keeps one check per field in a list shared by its copies.
 * validate() runs those checks, and each writes its result into the error state of its field.
 */
#include "ui/controls/text_field.h"

#include "core/utils/text_direction.h"
#include "ui/controls/buttons.h"
#include "ui/controls/editor.h"
#include "ui/controls/graphics.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

#include <QApplication>
#include <QKeyEvent>

namespace vesk {
namespace {

Observable<bool> focusOf(const View& input) {
  // Copies of a State share one value: the connection writes through its copy, and the caller
  // reads the one returned.
  const State<bool> focused;
  // The signal tells of every focus change in the application, so the new widget is compared with
  // the editor's focus proxy, which takes the keyboard. Naming the element as context ends the
  // connection along with it.
  QObject::connect(
      qApp, &QApplication::focusChanged, input.element(),
      [focused, edit = input.element()->focusProxy()](QWidget*, QWidget* now) { focused.set(now == edit); });
  return focused;
}

View eyeButton(const State<bool>& obscured) {
  return iconButton(
      [obscured] { return (obscured.get() ? icons::visibilityOff : icons::visibility).outlined(); },
      [obscured] { return serviceText(obscured.get() ? "uiShowPassword" : "uiHidePassword"); },
      [obscured] { obscured.set(!obscured.get()); }, 20);
}

// The label rests where the text will be, and moves above it once there is any, or the cursor.
View labelled(View input, const State<QString>& value, const FieldOptions& options,
              const Observable<bool>& focused, const FieldColors& look) {
  const Observable<bool> floats = [=, label = options.label] {
    return !label.get().isEmpty() && (focused.get() || !value.get().isEmpty());
  };
  // With label "Name" and hint "In full", an empty field shows "Name" at rest, and "In full" once
  // the cursor is in it and the label has moved up.
  const Text resting = [floats, label = options.label, hint = options.hint] {
    return floats.get() || label.get().isEmpty() ? hint.get() : label.get();
  };
  const View placeholder = text(resting)
                               .maxLines(options.minLines)
                               .color(look.muted.opacity(0.75))
                               .at(Qt::AlignTop)
                               .visibleWhile([value] { return value.get().isEmpty(); });
  const View label =
      text(options.label)
          .font(11, 500)
          .maxLines(1)
          .visibleWhile(floats)
          .color([focused, look, error = options.error] {
            return !error.get().isEmpty() ? colors::error : focused.get() ? look.focus : look.muted;
          });
  // While the label floats, the margins shrink from 26 to 14 in total, which gives 12 pixels of
  // its line back.
  return column(label, stack(placeholder, input)).margin([floats] {
    return floats.get() ? Insets{0, 7, 0, 7} : Insets{0, 13, 0, 13};
  });
}

}  // namespace

View textField(State<QString> value, FieldOptions options, const FieldColors& look) {
  // A state from the caller wins over `obscure`, which otherwise sets the starting value. The eye
  // itself appears only with `obscure`.
  const State<bool> obscured = options.obscured ? *options.obscured : State<bool>(options.obscure);
  const View input = editor(value, options, obscured);
  const Observable<bool> focused = focusOf(input);
  const Observable<bool> failed = isFilled(options.error);
  const bool hasSuffix = options.suffix || options.obscure;

  const View box = row(options.icon ? icon(*options.icon, 20).color(look.muted) : View(),
                       labelled(input, value, options, focused, look).expand(), options.suffix,
                       options.obscure ? eyeButton(obscured).color(look.muted) : View())
                       .spacing(10)
                       .padding(16, 0, hasSuffix ? 6 : 16, 0)
                       .radius(12)
                       .minHeight([label = options.label] { return label.get().isEmpty() ? 48 : 52; })
                       .border(
                           [=] {
                             // An error outranks focus in the colour, while the width goes on
                             // showing focus.
                             if (failed.get()) return colors::error;
                             return focused.get() ? look.focus : look.border;
                           },
                           [focused] { return focused.get() ? 2.0 : 1.0; })
                       .onEvent(QEvent::MouseButtonPress, [input](QEvent&) {
                         // A press on the icon, the label or the padding also puts the cursor into
                         // the text.
                         input.element()->setFocus(Qt::MouseFocusReason);
                         return true;
                       });
  box.element()->setCursor(Qt::IBeamCursor);
  // The default colour means no fill, so outlined fields need neither a background nor the handler
  // that fades it.
  if (look.fill != Color()) {
    const State<bool> enabled(true);
    box.background([enabled, look] { return look.fill.opacity(enabled.get() ? 1 : 0.4); })
        .onEvent(QEvent::EnabledChange, [enabled, box](QEvent&) {
          enabled.set(box.element()->isEnabled());
          // Returning false leaves the event to its normal handling; it is only observed here.
          return false;
        });
  }

  // The error takes the place of the help, so a field has one note at most.
  const Text note = [error = options.error, help = options.help] {
    return error.get().isEmpty() ? help.get() : error.get();
  };
  const View whole =
      column(box, text(note, Type::caption).margin(16, 4, 16, 0).visibleWhile(isFilled(note)).color([failed] {
        return failed.get() ? colors::error : colors::onSurfaceVariant;
      }));
  // Points straight at the widget that takes the keyboard. Focusing the field relies on it, and so
  // does customTextFormField(), which sets the text direction there.
  whole.element()->setFocusProxy(input.element()->focusProxy());
  return whole.style(Type::body)
      .lineHeight(1.5)
      .fullWidth()
      .accessibleName([label = options.label, hint = options.hint] {
        return label.get().isEmpty() ? hint.get() : label.get();
      });
}

// Keeps ASCII digits only: "+1 (23)" becomes "123", and digits of other scripts are dropped.
QString digitsOnly(const QString& input) {
  return QString(input).removeIf([](QChar letter) { return letter < u'0' || letter > u'9'; });
}

View textField(State<QString> value, FieldOptions options) {
  return textField(std::move(value), std::move(options), {.border = colors::outlineVariant});
}

View appTextField(State<QString> value, FieldOptions options) {
  return textField(std::move(value), std::move(options), {.fill = colors::surfaceContainerHighest});
}

View selectableText(Text content) {
  const State<QString> value;
  // Many lines are allowed because the default of one would make this a single-line field.
  const View view = editor(value, {.readOnly = true, .maxLines = 10'000});
  // Bound to the element, so the content is followed for as long as the view exists.
  view.element()->bind(std::move(content), [value](const QString& now) { value.set(now); });
  return view;
}

View Form::customTextFormField(State<QString> value, Validator validator, FieldOptions options) const {
  const State<QString> error;
  // Replaces any error the caller passed: in a form, the validator is the source of the message.
  options.error = error;
  if (!options.onSubmit && options.maxLines == 1) {
    options.onSubmit = [] {
      // A made-up Tab lets the usual focus order choose the next field.
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      if (QWidget* focused = QApplication::focusWidget()) QApplication::sendEvent(focused, &tab);
    };
  }
  const View view = textField(value, std::move(options));
  view.element()->bind(value.map(fieldTextDirection), [edit = view.element()->focusProxy()](auto direction) {
    // Without a direction of its own, such as the text may lack, the field goes back to the
    // inherited one.
    direction ? edit->setLayoutDirection(*direction) : edit->unsetLayoutDirection();
  });
  // The pointer turns null when the field is destroyed; its check then stays in the list but
  // passes.
  m_checks->append([=, shown = QPointer(view.element())] {
    const auto fault = shown && validator ? validator(value.get()) : std::nullopt;
    error.set(fault.value_or(""));
    return !fault;
  });
  return view;
}

bool Form::validate() const {
  // Counting runs every check, so all faulty fields show their errors at once, where a search
  // would stop at the first. A form without fields is valid.
  return std::ranges::count_if(*m_checks, [](const auto& check) { return !check(); }) == 0;
}

}  // namespace vesk
