// The catalogue as the user chooses from it: at most three packages (VIP, SVIP and a short trial pass),
// each with the plans of its billing cycles.
#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace vesk {

// A missing tier is "vip"; missing days are 0.
QString planTier(const Json& plan);
int planDays(const Json& plan);

// A tier of "vip" or "svip" whose expiry parses and lies after `now`. Absent without such a tier.
std::optional<QString> activePaidTier(const std::optional<Json>& userInfo, DateTime now);

struct PlanPackageSpec {
  QString tier;  // "vip", "svip" or "trial".
  QString title;
  QString price;  // Formatted, without the currency sign.
  QString unit;
  std::optional<QString> annualHint;
  QString trafficLine;
  QString speedLine;
  QStringList bullets;
  bool isCurrent = false;
  Json plan;  // Whose price the card shows, and the cycle picker preselects.
  QList<Json> cycles;
};

// The title of the package of `tier` whose card shows `plan`, in the language of the moment.
QString packageTitle(const QString& tier, const Json& plan);

// VIP, SVIP and trial, in that order, but the package of the user's active tier first.
QList<PlanPackageSpec> buildPackageSpecs(const QList<Json>& plans, const std::optional<Json>& userInfo,
                                         bool discountActive, DateTime now);

// The monthly traffic that the tier comparison quotes for VIP and SVIP.
std::pair<int, int> comparedMonthlyTraffic(const QList<Json>& plans);

}  // namespace vesk
