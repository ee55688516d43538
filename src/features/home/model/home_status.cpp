/*
 * Turns the account's tier and expiry date, the connection's age and the page's size into what the
 * home page shows. The functions keep no state and take the current time from the caller. The chip
 * builds on homeStatusOf first and on wholeDaysUntil only for a paid plan with a date.
 */
#include "features/home/model/home_status.h"

#include "core/localization/auth_i18n.h"
#include "features/account/model/user_tier_status.h"

namespace vesk {

HomeStatus homeStatusOf(const QString& tier, const std::optional<QString>& expiryDate, DateTime now) {
  if (!isPaidTier(tier)) return HomeStatus::free;
  return isExpiredDate(expiryDate, now) ? HomeStatus::expired : HomeStatus::paid;
}

StatusChip statusChipOf(bool statusLoaded, const QString& tier, const std::optional<QString>& expiryDate,
                        DateTime now) {
  const HomeStatus status = homeStatusOf(tier, expiryDate, now);
  if (statusLoaded && status == HomeStatus::free) return StatusChip::free;
  if (statusLoaded && status == HomeStatus::expired) return StatusChip::expired;
  // A free or expired status gets this far only before loading is done, so the chip stays neutral
  // until then. A paid plan without a date ends here as well.
  if (status != HomeStatus::paid || !expiryDate) return StatusChip::productName;
  const auto days = wholeDaysUntil(*expiryDate, now);
  if (days && *days <= 7) return StatusChip::expiringSoon;
  return tier == "svip" ? StatusChip::svip : StatusChip::vip;
}

std::optional<qint64> wholeDaysUntil(const QString& date, DateTime now) {
  const auto expiry = DateTime::parse(date);
  if (!expiry) return std::nullopt;
  // Both steps cut toward zero: 47 hours ahead gives 1, and 23 hours past gives 0, so a negative
  // result means at least one full day past.
  return std::chrono::duration_cast<std::chrono::hours>(*expiry - now).count() / 24;
}

QString shownDate(const QString& date) {
  return date.size() >= 10 ? date.left(10) : date;
}

QString formatElapsed(Duration elapsed) {
  const qint64 seconds = std::max<qint64>(0, inSeconds(elapsed));
  const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, '0'); };
  const QString minutesAndSeconds = two(seconds / 60 % 60) + ":" + two(seconds % 60);
  if (seconds < 3600) return minutesAndSeconds;
  return QString::number(seconds / 3600) + ":" + minutesAndSeconds;
}

int connectedTipIndex(Duration elapsed) {
  // At 20 seconds 20 / 7 is 2, the third tip; at 21 it is 3, and 3 % 3 starts over at the first.
  return int(std::max<qint64>(0, inSeconds(elapsed)) / 7 % 3);
}

QString connectingPhaseText(int seconds) {
  if (seconds < 5) return serviceTextOr("vpnConnecting", "正在连接…");
  if (seconds < 8) return serviceTextOr("connOptimizing", "正在为你优选线路…");
  return serviceTextOr("connFirstSlow", "首次连接会稍慢，请稍候…");
}

bool isWideHome(bool mobileWidthClass, int pageWidth) {
  return !mobileWidthClass && pageWidth >= 640;
}

int homeContentMaxWidth(bool wide, std::optional<QSize> window) {
  if (wide) return 960;
  // The shorter side must exceed 600: a window of 1280 by 600 gets 600, one of 1280 by 601 gets
  // 800.
  return window && std::min(window->width(), window->height()) > 600 ? 800 : 600;
}

}  // namespace vesk
