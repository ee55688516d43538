/*
 * Puts together the texts and sums of the confirmation stage from a plan, the user's account data
 * and the current time. The day count and traffic are read once, with their defaults, and handed
 * to the helpers so that the title and the traffic line agree. The effective line depends on
 * whether a paid tier is still running, and the discount flag it computes is also what
 * promoMessage expects.
 */
#include "features/checkout/model/order_summary.h"

#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/plan_packages.h"

namespace vesk {
namespace {

// The tier is tested before the length, so a 3-day SVIP plan gets an SVIP title and not the
// short-plan one. Below 1 GB the SVIP title names no amount.
QString titleOf(const Json& plan, int days, int traffic, bool chinese) {
  if (planTier(plan) == "svip") {
    return traffic < 1 ? serviceText("plConfirmSvipDed") : serviceText("plConfirmSvipGb", {{"gb", traffic}});
  }
  if (days >= 30) return serviceText("plConfirmVipGb", {{"gb", traffic}});
  const auto name = looseField<QString>(plan, "name");
  return chinese && name ? *name : serviceText("plConfirmTrialPass");
}

QString trafficLineOf(int days, int traffic) {
  if (traffic < 1) return serviceText("plConfirmTrafficUnlim");
  // Short plans show a plain amount because the other text is worded per month.
  if (days < 30) return QString::number(traffic) + " GB";
  return serviceText("plConfirmTrafficMo", {{"gb", traffic}});
}

QString effectiveLineOf(const Json& plan, const std::optional<Json>& userInfo, int days, DateTime now) {
  // A tier comes back only when userInfo is present and its expiry can be parsed, which is what
  // makes the unchecked dereferences further down valid.
  const std::optional<QString> active = activePaidTier(userInfo, now);
  if (!active) {
    return serviceText("plEffImmediateUntil", dateVars((now + days * 24h).toLocal().toQDateTime().date()));
  }
  // The expiry's own fields: in UTC when it carries a zone, in local time otherwise.
  const QDate expiry = DateTime::parse(toText(field(*userInfo, "expire_date")))->toQDateTime().date();
  // The date given is the current expiry, from which the new plan goes on, not the date after the
  // extension.
  if (*active == planTier(plan)) return serviceText("plEffExtendSame", dateVars(expiry));
  if (*active == "svip" && planTier(plan) == "vip")
    return serviceText("plEffExtendSvipKept", dateVars(expiry));
  // What remains includes a running VIP plan when SVIP is bought.
  return serviceText("plEffProrated");
}

}  // namespace

OrderSummary orderSummaryOf(const Json& plan, const std::optional<Json>& userInfo, bool discountActive,
                            DateTime now, bool chinese) {
  // A plan without "days" counts as a month here, while planDays gives 0 for it.
  const int days = static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(30));
  const auto gb = jsonWholeNumber(field(plan, "traffic_gb"));
  const int traffic = static_cast<int>(gb.value_or(planTier(plan) == "svip" ? 0 : 500));
  const double price = displayPrice(plan, discountActive);
  // Without a list price both sums are equal, so no discount is shown.
  const double listPrice = looseField<double>(plan, "price_cny").value_or(price);
  return {.title = titleOf(plan, days, traffic, chinese),
          .trafficLine = trafficLineOf(days, traffic),
          .effectiveLine = effectiveLineOf(plan, userInfo, days, now),
          .price = price,
          .listPrice = listPrice,
          .discountShown = discountActive && sumAbove(listPrice - price, 0.01)};
}

// The code is only tested for being blank; which text follows depends on whether a discount
// already shows.
QString promoMessage(const QString& code, bool discountShown) {
  if (code.trimmed().isEmpty())
    return serviceText(discountShown ? "plPromoAutoApplied" : "plPromoEnterValid");
  return serviceText(discountShown ? "plPromoAlreadySpecial" : "plPromoExpiredErr");
}

// Plain and padded numbers are both given so each language's text can pick its form: March gives m
// = 3 and m2 = "03".
TextVars dateVars(const QDate& date) {
  const auto padded = [](int number) { return QString::number(number).rightJustified(2, '0'); };
  return {{"y", date.year()},
          {"m", date.month()},
          {"d", date.day()},
          {"m2", padded(date.month())},
          {"d2", padded(date.day())}};
}

}  // namespace vesk
