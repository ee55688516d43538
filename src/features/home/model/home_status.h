// What the home page's header and connect button say, worked out from the account and the connection.
#pragma once

#include <QSize>

#include "base/date_time.h"

namespace vesk {

enum class HomeStatus { free, paid, expired };

// Only "vip" and "svip" exactly are paid tiers here; the service never sends them in capitals.
HomeStatus homeStatusOf(const QString& tier, const std::optional<QString>& expiryDate, DateTime now);

// The forms of the status chip, in the order in which they are tried.
enum class StatusChip { free, expired, expiringSoon, svip, vip, productName };

StatusChip statusChipOf(bool statusLoaded, const QString& tier, const std::optional<QString>& expiryDate,
                        DateTime now);

// Whole days from now to the date, cut toward zero; none when it does not read as a date.
std::optional<qint64> wholeDaysUntil(const QString& date, DateTime now);

// The first ten characters, the date without its time.
QString shownDate(const QString& date);

// "05:09" below an hour, "1:02:03" from there on.
QString formatElapsed(Duration elapsed);

// Which of the three connected tips to show: a new one every seven seconds.
int connectedTipIndex(Duration elapsed);

// The headline while connecting, by the seconds that the attempt has lasted.
QString connectingPhaseText(int seconds);

// The home page's own width rules. The content's cap goes by the window's shorter side, none while unknown.
bool isWideHome(bool mobileWidthClass, int pageWidth);
int homeContentMaxWidth(bool wide, std::optional<QSize> window);

}  // namespace vesk
