// Short notices at the bottom of the window. Anybody asks for one here; the shell draws it.
#pragma once

#include "base/container.h"
#include "base/date_time.h"
#include "base/stream.h"

namespace vesk {

enum class NotificationType { info, error, success };

struct InAppNotification {
  QString message;
  NotificationType type = NotificationType::info;
  Duration duration = 3s;

  bool operator==(const InAppNotification&) const = default;
};

class InAppNotificationController {
public:
  void showErrorToast(const QString& message) { m_shown.add({message, NotificationType::error, 5s}); }
  void showSuccessToast(const QString& message) { m_shown.add({message, NotificationType::success}); }
  void showInfoToast(const QString& message, Duration duration = 3s) {
    m_shown.add({message, NotificationType::info, duration});
  }

  // Each takes the place of whatever is on screen.
  Stream<InAppNotification> toasts() const { return m_shown.stream(); }

private:
  Subject<InAppNotification> m_shown;
};

inline constexpr Provider<InAppNotificationController> inAppNotificationControllerProvider{
    "inAppNotificationControllerProvider"};

}  // namespace vesk
