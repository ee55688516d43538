// Text fields. The state holds the text: the field writes it, and shows what others write.
#pragma once

#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

struct FieldOptions {
  Text label;
  Text hint;
  Text error;
  Text help;
  std::optional<Icon> icon;
  View suffix;
  bool obscure = false;  // With an eye that shows the text.
  // Whether it is hidden now, for a caller that builds the field again and keeps what the eye was set to.
  std::optional<State<bool>> obscured;
  bool readOnly = false;
  int minLines = 1;
  int maxLines = 1;
  int maxLength = 0;
  std::function<QString(const QString&)> filter;  // Rewrites what the user enters.
  Action onSubmit;                                // Enter; with several lines, Shift+Enter starts a new one.
  std::function<void(const QString&)> onChange;   // The user's changes only.
};

struct FieldColors {
  Color fill;
  Color border;
  Color focus = colors::primary;
  Color muted = colors::onSurfaceVariant;  // Of the label, the hint and the icons.
};

QString digitsOnly(const QString& input);

View textField(State<QString> value, FieldOptions options = {});     // Outlined.
View appTextField(State<QString> value, FieldOptions options = {});  // Filled.
View textField(State<QString> value, FieldOptions options, const FieldColors& look);

// Text that can be selected and copied.
View selectableText(Text content);

// Checks its fields when it is asked to, and not before. Copies share the fields.
class Form {
public:
  using Validator = std::function<std::optional<QString>(const QString&)>;  // The error, if there is one.

  // A field that runs in the direction of its text, and where Enter goes on to the next.
  View customTextFormField(State<QString> value, Validator validator, FieldOptions options = {}) const;

  bool validate() const;

private:
  std::shared_ptr<QList<std::function<bool()>>> m_checks = std::make_shared<QList<std::function<bool()>>>();
};

}  // namespace vesk
