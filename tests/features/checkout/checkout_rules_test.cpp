#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/checkout/model/billing_cycles.h"
#include "features/checkout/model/checkout_start.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/order_record.h"
#include "features/checkout/model/order_summary.h"
#include "features/checkout/model/pay_methods.h"
#include "features/checkout/model/payment_details.h"
#include "features/checkout/model/plan_packages.h"
#include "features/checkout/model/traffic_pack_offer.h"

namespace vesk {
namespace {

const DateTime kNow = *DateTime::parse("2026-03-01T12:00:00Z");

Json plan(int id, const char* tier, int days, double cny, Json more = Json::object()) {
  Json entry{{"id", id}, {"tier", tier}, {"days", days}, {"price_cny", cny}, {"price_usdt", cny / 7}};
  entry.update(more);
  return entry;
}

Json user(const char* tier, const char* expiry) {
  return {{"tier", tier}, {"expire_date", expiry}};
}

TEST(CheckoutRules, PricesTakeTheDiscountOnlyWhereThePlanTakesPart) {
  const Json discounted = plan(5, "vip", 30, 25, {{"discount_price_cny", 19.9}, {"discount_label", ""}});
  const Json unlabelled = plan(6, "vip", 30, 25, {{"discount_price_cny", 19.9}});
  EXPECT_EQ(displayPrice(discounted, true), 19.9);
  EXPECT_EQ(displayPrice(discounted, false), 25);
  EXPECT_EQ(displayPrice(unlabelled, true), 25);
  EXPECT_EQ(displayPrice(Json::object(), true), 0);
  EXPECT_EQ(displayPriceUsdt(plan(7, "vip", 30, 0, {{"price_usdt", 3.5012}}), false), 3.5012);
}

TEST(CheckoutRules, FiguresAreRoundedHalfAwayFromZeroButCoinAmountsNever) {
  const std::tuple<double, int, QString> fixed[] = {
      {2.675, 2, "2.68"}, {-0.125, 2, "-0.13"},    {25, 2, "25.00"}, {16.583, 1, "16.6"},
      {0.004, 2, "0.00"}, {105.1666, 2, "105.17"}, {49.5, 0, "50"},
  };
  for (const auto& [value, decimals, shown] : fixed)
    EXPECT_EQ(fixedDecimals(value, decimals), shown) << value;
  EXPECT_EQ(wholeOr(25, 2), "25");
  EXPECT_EQ(wholeOr(24.5, 2), "24.50");
  EXPECT_EQ(wholeOr(9.999, 2), "10");
  EXPECT_EQ(wholeOr(250.04, 1), "250.0") << "whole only when its cents are";
  EXPECT_EQ(wholeOr(19.9 * 3 + 0.3, 1), "60");
  EXPECT_EQ(exactCoinAmount(5), "5.0");
  EXPECT_EQ(exactCoinAmount(3.5012), "3.5012");
  EXPECT_EQ(exactCoinAmount(0.123456789), "0.123456789");
  EXPECT_EQ(countdownText(59), "00:00:59");
  EXPECT_EQ(countdownText(3909), "01:05:09");
  EXPECT_EQ(countdownText(360000), "100:00:00");
}

TEST(CheckoutRules, AMethodIdSaysHowTheServiceIsAsked) {
  const std::tuple<QString, bool, QString, QString> routes[] = {
      {"alipay_xm", false, "alipay", "xm"}, {"wechat_jlb", false, "wechat", "jlb"},
      {"usdc_base", true, "usdc", "base"},  {"usdt_bsc", true, "usdt", "bsc"},
      {"nonsense", false, "alipay", "xm"},
  };
  for (const auto& [id, coin, channel, gateway] : routes) {
    const PaymentRoute route = paymentRouteOf(id);
    EXPECT_EQ(std::tuple(route.coin, route.channel, route.gateway), std::tuple(coin, channel, gateway))
        << qPrintable(id);
  }
  EXPECT_EQ(otherGateway("jlb"), "xm");
  EXPECT_EQ(otherGateway("xm"), "jlb");
  EXPECT_EQ(payMethodOptions().size(), 7);
  EXPECT_EQ(payMethodOf("unknown").id, "alipay_xm");
}

TEST(CheckoutRules, CyclesAreNamedAndPricedAgainstTheMonth) {
  EXPECT_EQ(cycleTagLabel(366), serviceText("plCycleTag365"));
  EXPECT_EQ(cycleTagLabel(360), serviceText("plCycleTagMonths", {{"m", 12}}));
  EXPECT_EQ(cyclePillShortLabel(29), serviceText("plPillDays", {{"d", 29}}));
  EXPECT_EQ(cyclePillShortLabel(60), serviceText("plPillMonths", {{"m", 2}}));

  const QList<Json> vip{plan(1, "vip", 30, 25), plan(2, "vip", 90, 60), plan(3, "vip", 365, 199)};
  const PlanPackageSpec spec = buildPackageSpecs(vip, std::nullopt, false, kNow).first();
  const double monthly = referenceMonthlyPrice(spec, false);
  EXPECT_EQ(monthly, 25);
  EXPECT_EQ(savingBadge(cycleSaving(30, 25, monthly)), "");
  EXPECT_EQ(savingBadge(cycleSaving(90, 60, monthly)), serviceText("plSaveBadge", {{"amt", "15"}}));
  EXPECT_EQ(savingBadge(cycleSaving(365, 199, monthly)), serviceText("plSaveBadge", {{"amt", "105.17"}}));
  EXPECT_EQ(savingBadge(cycleSaving(90, 59.2, 19.9)), serviceText("plSaveBadge", {{"amt", "0.50"}}))
      << "half a yuan, which binary fractions put a little below";
  EXPECT_EQ(savingBadge(0.49), "");
  EXPECT_EQ(savingBadge(0.496), "") << "a part of a cent short of half a yuan";
  EXPECT_EQ(cycleMeta(365, 199).subtitle, serviceText("plMetaPerMoSub", {{"p", "16.6"}}));
  EXPECT_EQ(cycleMeta(90, 60).subtitle, serviceText("plMetaPerMoSub", {{"p", "20"}}));
  EXPECT_EQ(cycleMeta(45, 40).duration, serviceText("plMetaMonthsDur", {{"m", 2}}));
  EXPECT_EQ(cycleMeta(4000, 40).duration, serviceText("plMetaMonthsDur", {{"m", 120}}));
  EXPECT_EQ(cycleMeta(7, 9).subtitle, serviceText("plMetaTrialSub"));
}

TEST(CheckoutRules, TheCatalogueBecomesAtMostThreePackages) {
  const QList<Json> catalogue{plan(11, "vip", 3, 9.9, {{"traffic_gb", 100}}),
                              plan(5, "vip", 30, 25),
                              plan(7, "vip", 365, 199, {{"traffic_gb", 6000}}),
                              plan(8, "svip", 30, 50, {{"traffic_gb", 0}}),
                              {{"id", 9}, {"days", 30}, {"price_cny", 20}}};
  const auto specs = buildPackageSpecs(catalogue, user("svip", "2026-04-01T00:00:00Z"), false, kNow);
  ASSERT_EQ(specs.size(), 3);
  EXPECT_EQ(specs[0].tier, "svip") << "the active tier comes first";
  EXPECT_TRUE(specs[0].isCurrent);
  EXPECT_EQ(specs[0].title, serviceText("plSvipTitleDedicated"));
  EXPECT_EQ(specs[1].tier, "vip");
  EXPECT_EQ(specs[1].price, "25.00");
  EXPECT_EQ(specs[1].trafficLine, serviceText("plTrafficLine", {{"gb", "500 GB"}}));
  EXPECT_EQ(specs[1].annualHint, serviceText("plAnnualHint", {{"p", "16.6"}}));
  EXPECT_EQ(specs[1].cycles.size(), 3) << "a plan without a tier is VIP";
  EXPECT_EQ(specs[2].tier, "trial");
  EXPECT_EQ(specs[2].price, "9.90");

  const auto expired = buildPackageSpecs(catalogue, user("svip", "2026-02-01T00:00:00Z"), false, kNow);
  EXPECT_EQ(expired[0].tier, "vip");
  EXPECT_FALSE(expired[1].isCurrent);
  EXPECT_TRUE(buildPackageSpecs({}, std::nullopt, false, kNow).isEmpty());
  EXPECT_EQ(comparedMonthlyTraffic(catalogue), std::pair(200, 500));
  EXPECT_EQ(comparedMonthlyTraffic(
                {plan(1, "vip", 30, 1, {{"traffic_gb", 100}}), {{"days", 30}, {"traffic_gb", 300}}}),
            std::pair(300, 500));
}

TEST(CheckoutRules, AnEarlierOrderIsTakenUpWhereItCanBePaid) {
  struct Case {
    const char* order;
    CheckoutStage stage;
    QString methodId;
    int planId;
  };
  const Case cases[] = {
      {R"({"order_no": "A", "pay_url": "https://pay.example/A", "payment_method": "wechat"})",
       CheckoutStage::payment, "wechat_xm", 5},
      {R"({"order_no": "B", "crypto_info": {"usdt_address": "T"}, "payment_method": "usdt", "plan_id": 8})",
       CheckoutStage::payment, "usdt_bsc", 8},
      {R"({"order_no": "C", "plan_id": 7, "method_id": "usdc_base"})", CheckoutStage::confirmOrder,
       "usdc_base", 7},
      {R"({"order_no": "D", "plan_name": "SVIP 月付", "amount_cny": 50})", CheckoutStage::selectPlan,
       "alipay_xm", 0},
  };
  for (const Case& test : cases) {
    const CheckoutStart start = checkoutStartOf(parseJson(test.order));
    EXPECT_EQ(start.stage, test.stage) << test.order;
    EXPECT_EQ(start.methodId, test.methodId) << test.order;
    EXPECT_EQ(start.plan ? field(*start.plan, "id").get<int>() : 0, test.planId) << test.order;
  }
  const CheckoutStart svip = checkoutStartOf(
      parseJson(R"({"pay_url": "https://p.example", "plan_name": "svip 年付", "amount_cny": 400})"));
  EXPECT_EQ(field(*svip.plan, "tier"), "svip");
  EXPECT_EQ(field(*svip.plan, "traffic_gb"), 0.0);
  EXPECT_EQ(svip.amountCny, 400);
  EXPECT_EQ(checkoutStartOf(std::nullopt).stage, CheckoutStage::selectPlan);
}

TEST(CheckoutRules, TheConfirmationSaysWhenThePlanTakesEffect) {
  const Json vip = plan(5, "vip", 30, 25, {{"discount_price_cny", 24.995}, {"discount_label", "x"}});
  const Json svip = plan(8, "svip", 30, 50);
  const auto line = [&](const Json& bought, const std::optional<Json>& who) {
    return orderSummaryOf(bought, who, false, kNow, false).effectiveLine;
  };
  const auto date = [](const char* day) { return dateVars(QDate::fromString(day, Qt::ISODate)); };
  EXPECT_EQ(line(vip, user("vip", "2026-05-09T00:00:00Z")),
            serviceText("plEffExtendSame", date("2026-05-09")));
  EXPECT_EQ(line(vip, user("svip", "2026-05-09T00:00:00Z")),
            serviceText("plEffExtendSvipKept", date("2026-05-09")));
  EXPECT_EQ(line(svip, user("vip", "2026-05-09T00:00:00Z")), serviceText("plEffProrated"));
  EXPECT_EQ(line(vip, user("vip", "2026-01-01T00:00:00Z")),
            serviceText("plEffImmediateUntil", dateVars((kNow + 30 * 24h).toLocal().toQDateTime().date())));

  EXPECT_FALSE(orderSummaryOf(vip, std::nullopt, true, kNow, false).discountShown) << "no more than 0.01 off";
  for (const auto& [price, shown] :
       {std::pair(24.99, false), std::pair(24.995, false), std::pair(24.985, true), std::pair(24.98, true)}) {
    const Json offer = plan(5, "vip", 30, 25, {{"discount_price_cny", price}, {"discount_label", "x"}});
    EXPECT_EQ(orderSummaryOf(offer, std::nullopt, true, kNow, false).discountShown, shown) << price;
  }
  EXPECT_EQ(orderSummaryOf(svip, std::nullopt, false, kNow, false).title, serviceText("plConfirmSvipDed"));
  const Json week = plan(3, "vip", 7, 9, {{"traffic_gb", 30}, {"name", "周卡"}});
  EXPECT_EQ(orderSummaryOf(week, std::nullopt, false, kNow, true).title, "周卡");
  EXPECT_EQ(orderSummaryOf(week, std::nullopt, false, kNow, false).trafficLine, "30 GB");
  EXPECT_EQ(promoMessage("  ", true), serviceText("plPromoAutoApplied"));
  EXPECT_EQ(promoMessage("SAVE", false), serviceText("plPromoExpiredErr"));
}

TEST(CheckoutRules, ThePaymentShowsTheRecordedSumAndTheExactCoinAmount) {
  const Json monthly =
      plan(5, "vip", 30, 25, {{"price_usdt", 3.5}, {"discount_price_cny", 19.9}, {"discount_label", "x"}});
  const PaymentDetails fiat = paymentDetailsOf({.plan = monthly,
                                                .methodId = "wechat_jlb",
                                                .discountActive = false,
                                                .payUrl = "https://p",
                                                .amountCny = 19.9});
  EXPECT_EQ(fiat.amountText, "¥19.90") << "the order was made at the discount";
  EXPECT_EQ(fiat.qrContent, "https://p");

  const PaymentDetails coin = paymentDetailsOf({.plan = monthly, .methodId = "usdc_base"});
  EXPECT_EQ(coin.amountText, "3.5 USDC");
  EXPECT_EQ(coin.chainLabel, "BASE");
  EXPECT_EQ(coin.qrContent, "");
  const PaymentDetails sent = paymentDetailsOf(
      {.plan = monthly,
       .methodId = "usdt_bsc",
       .payUrl = "https://ignored",
       .cryptoInfo = Json{{"usdt_address", "0xAB"}, {"pay_amount_usdt", 3.5012}, {"chain", "bsc"}}});
  EXPECT_EQ(sent.amountText, "3.5012 USDT");
  EXPECT_EQ(sent.chainLabel, "BSC (BEP-20)");
  EXPECT_EQ(sent.qrContent, "0xAB");
  EXPECT_EQ(scanKind(paymentDetailsOf({.plan = monthly, .methodId = "odd"}).method.id), "alipay");
}

TEST(CheckoutRules, ANewOrderIsRecordedWithTheKeysInTheHistorysOrder) {
  struct Case {
    QString methodId;
    std::optional<Json> cryptoInfo;
    QString keys;
    Json payAmount;
  };
  const Case cases[] = {
      {"wechat_jlb", std::nullopt,
       "order_no plan_id plan_name days amount_cny amount_usdt payment_method method_id pay_url plan status "
       "created_at",
       nullptr},
      {"usdt_bsc", Json{{"pay_amount_usdt", 3.5012}},
       "order_no plan_id plan_name days amount_cny amount_usdt pay_amount_usdt payment_method method_id "
       "crypto_info plan status created_at",
       3.5012},
      {"usdc_base", Json::object(),
       "order_no plan_id plan_name days amount_cny amount_usdt pay_amount_usdt payment_method method_id "
       "crypto_info plan status created_at",
       3.5},
  };
  const Json monthly = plan(5, "vip", 30, 24.5, {{"price_usdt", 3.5}});
  for (const Case& test : cases) {
    const Json record =
        localOrderRecord({monthly, test.methodId, false, "A1", "https://p", test.cryptoInfo, kNow});
    QStringList keys;
    for (const auto& item : record.items()) keys.append(QString::fromStdString(item.key()));
    EXPECT_EQ(keys.join(' '), test.keys) << qPrintable(test.methodId);
    EXPECT_EQ(field(record, "pay_amount_usdt"), test.payAmount) << qPrintable(test.methodId);
  }
  const Json bare = localOrderRecord({Json::object(), "alipay_xm", false, "A2", "https://p", {}, kNow});
  EXPECT_EQ(std::tuple(field(bare, "plan_name"), field(bare, "days")),
            std::tuple(Json("VIP 套餐"), Json(30)));
  EXPECT_FALSE(toText(field(bare, "created_at")).endsWith('Z'));
}

TEST(CheckoutRules, ATrafficPackIsOfferedForWhatTheBalanceCovers) {
  EXPECT_TRUE(isAffordable({.priceUsdt = 0.7, .balanceUsdt = 0.7}));
  EXPECT_FALSE(isAffordable({.priceUsdt = 0.7, .balanceUsdt = 0.69}));
  EXPECT_TRUE(isAffordable({.priceUsdt = 0.7, .balanceUsdt = 2.8 - 2.1}))
      << "0.6999999999999997 is what binary fractions make of 0.70";
  EXPECT_FALSE(isAffordable({.priceUsdt = 0.7, .balanceUsdt = 0.696})) << "a part of a cent short";
  EXPECT_FALSE(isAffordable({.priceUsdt = std::nan(""), .balanceUsdt = 1}));
  EXPECT_EQ(packSubtitle("auto_cap_reached"), serviceText("packCapReached"));
  EXPECT_EQ(packSubtitle(std::nullopt), serviceText("packRunOut"));
  EXPECT_EQ(packFailureText("auto_cap_reached"), serviceText("packRetry"));
  EXPECT_EQ(packFailureText("no_cycle"), serviceText("packNeedMember"));
  EXPECT_EQ(packFailureText("strange"), serviceText("packFailed"));
}

}  // namespace
}  // namespace vesk
