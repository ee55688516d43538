/*
 * Runs one request at a time and turns its outcome into the error line and a success flag.
 */
#include "features/auth/notifier/form_notifier.h"

namespace vesk {

Task<bool> FormNotifier::send(ErrorText inputFault, std::function<Task<ErrorText>()> request) {
  if (m_busy.get()) co_return false;
  m_error.set(inputFault.value_or(QString()));
  if (inputFault) co_return false;

  const auto busy = m_busy.hold();
  // The four-second notice belongs to this owner, which lives only as long as the call, so it is
  // not left to a later request.
  const Owner waiting;
  m_container.get(clockProvider).schedule(waiting, 4s, [slow = m_slow] { slow.set(true); });
  const Result<ErrorText> outcome = co_await settled(request());
  const ErrorText failure = outcome ? *outcome : toText(outcome.error());
  m_slow.set(false);
  if (failure) m_error.set(*failure);
  co_return !failure;
}

}  // namespace vesk
