// The inputs of the forms that take an address, and the wait between two mailed codes.
#pragma once

#include "base/timer.h"
#include "features/auth/model/credentials.h"
#include "features/auth/notifier/form_notifier.h"

namespace vesk {

class EmailForm : public FormNotifier {
public:
  explicit EmailForm(Container& container);

  const State<QString> email;
  const State<QString> password;
  const State<QString> confirmation;
  const State<QString> code;
  const State<QString> inviteCode;

  Observable<int> cooldown() const { return m_cooldown; }  // Seconds until another code may be asked for.
  Observable<bool> codeSent() const { return m_codeSent; }

protected:
  Credentials credentials() const;
  void startCooldown();
  void forgetSentCode();
  void reportBound(const QString& where, bool merge, const Credentials& input) const;

private:
  State<int> m_cooldown;
  State<bool> m_codeSent;
  Timer m_tick;
};

}  // namespace vesk
