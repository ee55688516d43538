// What the account forms and their sheets are made of.
#pragma once

#include "features/auth/notifier/email_form.h"
#include "ui/kit.h"

namespace vesk {

// The scrolling content of a sheet.
View sheetBody(View content);
View sheetHeading(Icon symbol, Text title, Text explanation,
                  Observable<Color> ink = colors::onSurfaceVariant);

View emailField(const EmailForm& form, OnChange<QString> onChange = {});
// While it is `optional` it says so, and how to get a password later.
View passwordField(const EmailForm& form, const Observable<bool>& optional, Action submit);

// Counts the seconds until another code may be asked for. `firstCaption` is for before any was sent.
View sendCodeButton(const EmailForm& form, Text firstCaption, Action sendCode);
View codeRow(const EmailForm& form, Action sendCode);

View errorLine(const FormNotifier& form);
View slowHint(const FormNotifier& form);
View submitButton(const FormNotifier& form, Text caption, Action submit);

Action webPageOpener(Container& container, const QString& path);
inline constexpr char kResetPasswordPath[] = "/web/reset-password";

}  // namespace vesk
