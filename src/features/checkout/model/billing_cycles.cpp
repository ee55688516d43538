/*
 * Turns a number of days and a price into the names, monthly figures and savings shown for billing
 * cycles, and picks the plans offered as cycles of a tier. Thirty days count as one month
 * throughout, and day counts below that are treated as trials. Labels are looked up by text keys
 * built from a prefix and the day count, so the keys and the fixed day counts must change
 * together.
 */
#include "features/checkout/model/billing_cycles.h"

#include <cmath>

#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/plan_packages.h"

namespace vesk {
namespace {

// The fixed lengths must be tested before the division by 30, or 90 days would be named "3 months"
// by the general text instead of its own. 366 shares the text of 365, 60 gives the months text
// with m = 2, and 45 gives the days text.
QString cycleLabel(int days, const QString& prefix) {
  for (const int fixed : {3, 7, 30, 90, 180}) {
    if (days == fixed) return serviceText(prefix + QString::number(days));
  }
  if (days == 365 || days == 366) return serviceText(prefix + "365");
  if (days >= 30 && days % 30 == 0) return serviceText(prefix + "Months", {{"m", days / 30}});
  return serviceText(prefix + "Days", {{"d", days}});
}

}  // namespace

QString cycleTagLabel(int days) {
  return cycleLabel(days, "plCycleTag");
}

QString cyclePillShortLabel(int days) {
  return cycleLabel(days, "plPill");
}

CycleMeta cycleMeta(int days, double price) {
  if (days < 30) return {serviceText("plMetaTrialTitle", {{"d", days}}), serviceText("plMetaTrialSub"), {}};
  if (days == 30) return {serviceText("plPill30"), serviceText("plMetaMonthlySub"), {}};
  // Rounding lets calendar lengths find their name: 365 / 30 is 12.17, so 12 months and the annual
  // title. At a price of 210 the subtitle then shows 210 / 12 = "17.5" a month.
  const int months = std::clamp(static_cast<int>(std::round(days / 30.0)), 1, 120);
  const QMap<int, QString> named{{3, "plPill90"},
                                 {6, "plMetaSemiAnnual"},
                                 {12, "plMetaAnnual"},
                                 {24, "plMeta2Year"},
                                 {36, "plMeta3Year"}};
  const QString title =
      named.contains(months) ? serviceText(named[months]) : serviceText("plMetaMonthsTitle", {{"m", months}});
  return {title, serviceText("plMetaPerMoSub", {{"p", wholeOr(price / months, 1)}}),
          serviceText("plMetaMonthsDur", {{"m", months}})};
}

double referenceMonthlyPrice(const PlanPackageSpec& spec, bool discountActive) {
  const auto monthly =
      std::ranges::find_if(spec.cycles, [](const Json& plan) { return planDays(plan) == 30; });
  return displayPrice(monthly == spec.cycles.end() ? spec.plan : *monthly, discountActive);
}

// Months are a fraction here, not rounded as in cycleMeta: 365 days at 210 against 25 a month save
// 365 / 30 * 25 - 210, about 94.17.
double cycleSaving(int days, double price, double monthly) {
  return days <= 30 ? 0 : days / 30.0 * monthly - price;
}

QString savingBadge(double saving) {
  return sumAtLeast(saving, 0.5) ? serviceText("plSaveBadge", {{"amt", wholeOr(saving, 2)}}) : QString();
}

QList<Json> cyclePlansOf(const QList<Json>& plans, const QString& tier, const Json& selected) {
  QList<Json> chosen;
  for (const Json& plan : plans) {
    const int days = planDays(plan);
    // A trial is chosen by its length alone, so short plans of different tiers come together.
    const bool fits = tier == "trial" ? days >= 1 && days <= 29 : planTier(plan) == tier && days >= 30;
    if (fits) chosen.append(plan);
  }
  // Falling back to the selected plan keeps the result from ever being empty.
  return chosen.isEmpty() ? QList<Json>{selected} : chosen;
}

}  // namespace vesk
