// What every account form has: one request at a time, and one error line.
#pragma once

#include "base/clock.h"
#include "base/observable.h"
#include "features/auth/data/error_texts.h"

namespace vesk {

class FormNotifier : public Owner {
public:
  explicit FormNotifier(Container& container) : Owner(container.lifetime()), m_container(container) {}

  Observable<bool> busy() const { return m_busy; }
  Observable<bool> slow() const { return m_slow; }  // The request has taken some seconds already.
  Observable<QString> error() const { return m_error; }
  void clearError() const { m_error.set({}); }

protected:
  // Shows the input's fault, or else runs the request and shows its error. True on success.
  // It does nothing while busy, because a second request would spend a one-time code twice.
  Task<bool> send(ErrorText inputFault, std::function<Task<ErrorText>()> request);

  Container& m_container;
  State<QString> m_error;

private:
  Busy m_busy;
  State<bool> m_slow;
};

}  // namespace vesk
