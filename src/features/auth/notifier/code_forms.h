// The forms that take nothing but a code. Each submit() tells whether it succeeded.
#pragma once

#include "features/auth/notifier/form_notifier.h"

namespace vesk {

class PairForm : public FormNotifier {
public:
  using FormNotifier::FormNotifier;

  const State<QString> code;

  Task<bool> submit();
};

class RecoveryClaimForm : public FormNotifier {
public:
  using FormNotifier::FormNotifier;

  const State<QString> code;

  Task<bool> submit();
};

// Has the service issue a code at once, and takes it back from the user.
class RecoverySetupForm : public FormNotifier {
public:
  enum class Step { loading, failed, showing, confirming };

  explicit RecoverySetupForm(Container& container);

  const State<QString> confirmation;

  Observable<Step> step() const { return m_step; }
  QString issuedCode() const { return m_issuedCode; }

  void goTo(Step step) const;
  Task<bool> submit();

private:
  Task<void> issue();

  State<Step> m_step;
  QString m_issuedCode;
};

}  // namespace vesk
