// Binds an address with a mailed code. When another account has the address, it turns to merging the two,
// which takes that account's password.
#pragma once

#include "features/auth/notifier/email_form.h"

namespace vesk {

class BindEmailForm : public EmailForm {
public:
  BindEmailForm(Container& container, QString where);

  const State<bool> passwordRevealed;
  Observable<bool> merge() const { return m_merge; }

  void emailChanged();
  Task<void> sendCode();
  Task<std::optional<QString>> submit();  // On success, the notice to show.

private:
  Task<ErrorText> bind(Credentials input, bool merges);
  void turnToMerging(const QString& address);

  QString m_where;
  State<bool> m_merge;
  QString m_lastEmail;  // That the sent code or the merging is for.
};

}  // namespace vesk
