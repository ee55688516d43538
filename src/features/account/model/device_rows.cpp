#include "features/account/model/device_rows.h"

#include "core/localization/auth_i18n.h"

namespace vesk {

DeviceKind deviceKind(const QString& name) {
  const QString lower = name.toLower();
  const QList<std::pair<QStringList, DeviceKind>> words{{{"android"}, DeviceKind::android},
                                                        {{"ios", "iphone", "ipad"}, DeviceKind::iphone},
                                                        {{"windows"}, DeviceKind::windows},
                                                        {{"macos", "mac"}, DeviceKind::mac},
                                                        {{"linux"}, DeviceKind::linux}};
  for (const auto& [marks, kind] : words) {
    if (std::ranges::any_of(marks, [&](const QString& mark) { return lower.contains(mark); })) return kind;
  }
  return DeviceKind::other;
}

QString lastActiveText(qint64 secondsAgo) {
  if (secondsAgo < 60) return serviceTextOr("dmJustNow", "刚刚");
  if (secondsAgo < 3600) return serviceTextOr("dmMinAgo", "{n}分钟前", {{"n", secondsAgo / 60}});
  return serviceTextOr("dmHourAgo", "{n}小时前", {{"n", secondsAgo / 3600}});
}

}  // namespace vesk
