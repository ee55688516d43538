/*
 * Groups the flat plan list into the packages that the shop offers: one for each of VIP and SVIP
 * that has plans, and one for all short plans together. buildPackageSpecs drives this, first
 * finding the user's running tier, then building each package, and last moving the current one to
 * the front. The small readers for tier, days and traffic supply the defaults for missing fields,
 * and other checkout code shares them, so a changed default shows in labels and prices elsewhere
 * too.
 */
#include "features/checkout/model/plan_packages.h"

#include "core/localization/auth_i18n.h"
#include "features/account/model/user_tier_status.h"
#include "features/checkout/model/money.h"

namespace vesk {
namespace {

QList<Json> plansWhere(const QList<Json>& plans, const std::function<bool(const Json&)>& test) {
  QList<Json> chosen;
  std::ranges::copy_if(plans, std::back_inserter(chosen), test);
  return chosen;
}

// The pointer leads into `plans`, so it holds only while that list lives unchanged. Callers that
// use the plan afterwards must pass a named list, not a temporary one.
const Json* firstWhere(const QList<Json>& plans, const std::function<bool(const Json&)>& test) {
  const auto found = std::ranges::find_if(plans, test);
  return found == plans.end() ? nullptr : &*found;
}

int trafficOf(const Json& plan, int missing) {
  return static_cast<int>(jsonWholeNumber(field(plan, "traffic_gb")).value_or(missing));
}

// `below1` is the figure shown when the plan gives less than 1 GB: gbText(0, 500) is "500 GB".
QString gbText(int gb, int below1) {
  return QString::number(gb < 1 ? below1 : gb) + " GB";
}

QString squeezed(QString text) {
  return text.remove(' ');
}

// Needs at least one plan of this tier, since all.first() would otherwise read from an empty list;
// buildPackageSpecs checks that before the call.
PlanPackageSpec longPackage(const QString& tier, const QList<Json>& plans, bool discountActive) {
  const QList<Json> all = plansWhere(plans, [&](const Json& plan) { return planTier(plan) == tier; });
  const QList<Json> long_ = plansWhere(all, [](const Json& plan) { return planDays(plan) >= 30; });
  const Json* monthly = firstWhere(long_, [](const Json& plan) { return planDays(plan) == 30; });
  // The 30-day plan sets the package's price and traffic. Without one the first plan of 30 days or
  // more does, and failing that the tier's first plan of any length.
  const Json& base = monthly ? *monthly : long_.isEmpty() ? all.first() : long_.first();
  // From 360 days on a plan counts as yearly, which takes in both 360 and 365. At a price of 210
  // the hint shows 210 / 12 = "17.5" a month.
  const Json* yearly = firstWhere(long_, [](const Json& plan) { return planDays(plan) >= 360; });

  PlanPackageSpec spec{.tier = tier,
                       .price = fixedDecimals(displayPrice(base, discountActive), 2),
                       .unit = serviceText("plUnitMonth"),
                       .plan = base,
                       .cycles = long_.isEmpty() ? all : long_};
  if (yearly) {
    spec.annualHint =
        serviceText("plAnnualHint", {{"p", fixedDecimals(displayPrice(*yearly, discountActive) / 12, 1)}});
  }
  const QStringList shared{serviceText("plBulletStreaming"), serviceText("plBulletGuarantee")};
  if (tier == "vip") {
    // A VIP plan without a usable figure is shown with 500 GB; only the SVIP branch below reads 0
    // as unlimited.
    const QString gb = gbText(trafficOf(base, 500), 500);
    spec.title = packageTitle(tier, base);
    spec.trafficLine = serviceText("plTrafficLine", {{"gb", gb}});
    spec.speedLine = serviceText("plSpeed500");
    spec.bullets =
        QStringList{serviceText("plVipBullet1", {{"gb", squeezed(gb)}}), serviceText("plBulletIepl"),
                    serviceText("plVipBullet3"), serviceText("plVipBullet4")} +
        shared;
    return spec;
  }
  const int gb = trafficOf(base, 0);
  // Missing traffic is 0 by default, so an SVIP plan that doesn't state it also counts as
  // unlimited.
  const bool unlimited = gb < 1;
  spec.title = packageTitle(tier, base);
  spec.trafficLine = unlimited ? serviceText("plSvipTrafficUnlimited")
                               : serviceText("plTrafficLine", {{"gb", gbText(gb, gb)}});
  spec.speedLine = serviceText("plSpeed1000");
  spec.bullets =
      QStringList{
          unlimited ? serviceText("plSvipBullet1Unlim") : serviceText("plSvipBullet1Gb", {{"gb", gb}}),
          serviceText("plBulletIepl"), serviceText("plSvipBullet3"), serviceText("plSvipBullet4")} +
      shared;
  return spec;
}

// Needs a list that isn't empty. The first trial gives the title, price and texts, while all of
// them become the cycles to choose from.
PlanPackageSpec trialPackage(const QList<Json>& trials, bool discountActive) {
  const Json& plan = trials.first();
  const int days = static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(3));
  const QString gb = gbText(trafficOf(plan, 100), 100);
  return {.tier = "trial",
          .title = packageTitle("trial", plan),
          .price = wholeOr(displayPrice(plan, discountActive), 2),
          .unit = serviceText("plUnitOneTime"),
          .trafficLine = serviceText("plTrialTrafficLine", {{"gb", gb}}),
          .speedLine = serviceText("plSpeed500"),
          .bullets = {serviceText("plTrialBullet1", {{"d", days}, {"gb", gb}}), serviceText("plBulletIepl"),
                      serviceText("plTrialBullet3"), serviceText("plBulletStreaming"),
                      serviceText("plTrialBullet5")},
          .plan = plan,
          .cycles = trials};
}

// Must cover the same range as the "trial" case of cyclePlansOf, or the package and its cycle
// pills would list different plans.
bool isTrial(const Json& plan) {
  const int days = planDays(plan);
  return days >= 1 && days <= 29;
}

}  // namespace

QString planTier(const Json& plan) {
  return looseField<QString>(plan, "tier").value_or("vip");
}

// A plan without "days" gives 0, which makes it neither a trial nor a plan of 30 days or more.
int planDays(const Json& plan) {
  return static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(0));
}

// The traffic defaults must match those in longPackage and trialPackage, or a title would name
// another amount than the lines below it.
QString packageTitle(const QString& tier, const Json& plan) {
  if (tier == "trial")
    return serviceText("plTrialTitle", {{"gb", squeezed(gbText(trafficOf(plan, 100), 100))}});
  if (tier == "vip") return serviceText("plVipTitle", {{"gb", squeezed(gbText(trafficOf(plan, 500), 500))}});
  const int gb = trafficOf(plan, 0);
  return gb < 1 ? serviceText("plSvipTitleDedicated") : serviceText("plSvipTitleGb", {{"gb", gb}});
}

// The tier counts only while it lasts: an expiry that is missing, unreadable or equal to `now`
// gives no tier, just as an unpaid tier does.
std::optional<QString> activePaidTier(const std::optional<Json>& userInfo, DateTime now) {
  if (!userInfo) return std::nullopt;
  const QString tier = looseField<QString>(*userInfo, "tier").value_or("free");
  const auto until = DateTime::parse(toText(field(*userInfo, "expire_date")));
  if (!isPaidTier(tier) || !until || *until <= now) return std::nullopt;
  return tier;
}

QList<PlanPackageSpec> buildPackageSpecs(const QList<Json>& plans, const std::optional<Json>& userInfo,
                                         bool discountActive, DateTime now) {
  const std::optional<QString> active = activePaidTier(userInfo, now);
  QList<PlanPackageSpec> specs;
  for (const QString tier : {"vip", "svip"}) {
    // This skips a tier without plans and so upholds what longPackage requires. One with only
    // short plans still passes, and those plans then appear in the trial package as well.
    if (!firstWhere(plans, [&](const Json& plan) { return planTier(plan) == tier; })) continue;
    specs.append(longPackage(tier, plans, discountActive));
    // An absent tier equals neither name, so without a running plan no package is marked.
    specs.last().isCurrent = active == tier;
  }
  if (const QList<Json> trials = plansWhere(plans, isTrial); !trials.isEmpty())
    specs.append(trialPackage(trials, discountActive));

  const auto current = std::ranges::find_if(specs, &PlanPackageSpec::isCurrent);
  // Rotating moves the current package to the front and keeps the others in order: vip, svip,
  // trial with svip current becomes svip, vip, trial.
  if (current != specs.end()) std::rotate(specs.begin(), current, current + 1);
  return specs;
}

// Gives the VIP figure first and the SVIP figure second, with 200 and 500 standing in for tiers
// that have no usable 30-day plan.
std::pair<int, int> comparedMonthlyTraffic(const QList<Json>& plans) {
  std::pair figures{200, 500};
  for (const Json& plan : plans) {
    const int gb = trafficOf(plan, 0);
    // Unlimited plans are passed over because 0 can't serve as an amount to compare. With the
    // built-in plans VIP gives 500 and SVIP keeps its default, so the result is {500, 500}. Of
    // several matching plans the last one counts.
    if (planDays(plan) != 30 || gb <= 0) continue;
    if (planTier(plan) == "vip") figures.first = gb;
    if (planTier(plan) == "svip") figures.second = gb;
  }
  return figures;
}

}  // namespace vesk
