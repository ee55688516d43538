#include "support/waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "base/post.h"

namespace vesk {

bool eventually(const std::function<bool()>& condition, Duration limit) {
  const QDeadlineTimer deadline(limit);
  QTimer poll;  // The condition may be about another process, which sends no event.
  poll.start(5ms);
  for (settle(); !condition(); settle()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void settle() {
  runPosted();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  runPosted();
}

}  // namespace vesk
