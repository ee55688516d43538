// Toasts and snack bars. It shows what InAppNotificationController is asked for.
#pragma once

#include "base/clock.h"
#include "core/notification/in_app_notification_controller.h"
#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

using AlertType = NotificationType;

struct CustomToast {
  QString message;
  AlertType type = AlertType::info;
  std::optional<Icon> icon;
  Duration duration = 3s;

  bool operator==(const CustomToast&) const = default;
};

struct SnackBar {
  QString message;
  Duration duration = 4s;
  QString actionLabel;
  Action action;
  std::optional<Color> background;  // With white text.
};

class Notices : public Owner {
public:
  explicit Notices(Container& container);

  void show(CustomToast toast);  // Beside the toasts that are there.

  void showSnackBar(SnackBar bar);  // After those that are waiting.
  void hideCurrentSnackBar();

  View view();

private:
  void startSnackBar();

  Clock& m_clock;
  State<QMap<int, CustomToast>> m_toasts;
  int m_lastToast = 0;
  State<QList<SnackBar>> m_snackBars;
  Owner m_snackBarTime{this};
};

inline constexpr Provider<Notices> noticesProvider{"noticesProvider"};

}  // namespace vesk
