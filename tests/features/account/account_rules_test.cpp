// What the account page, its devices and its orders make of the service's records.

#include <gtest/gtest.h>

#include "features/account/model/account_summary.h"
#include "features/account/model/cycle_usage.h"
#include "features/account/model/device_rows.h"
#include "features/account/model/order_rows.h"

namespace vesk {
namespace {

// A fixed noon in UTC, handed to the rules as their present time, keeps the results independent of
// the real clock.
const DateTime kNow = *DateTime::parse("2026-03-01T12:00:00Z");

TEST(AccountRules, ThePlanFollowsTierAndExpiry) {
  // Expiry goes before tier: the first row lapsed ten hours before kNow and loses its vip colour.
  // A paid tier without an expiry date is active, and an empty record is free.
  const struct {
    Json record;
    PlanState plan;
    quint32 color;
  } cases[] = {
      {{{"tier", "vip"}, {"expire_date", "2026-03-01T02:00:00Z"}}, PlanState::expired, 0xFFEF5350},
      {{{"tier", "svip"}, {"expire_date", "2026-04-01"}}, PlanState::active, 0xFF7B1FA2},
      {{{"tier", "vip"}}, PlanState::active, 0xFFD4A017},
      {Json::object(), PlanState::free, 0xFF9E9E9E},
  };
  for (const auto& [record, plan, color] : cases) {
    const AccountSummary summary = AccountSummary::from(record, {}, kNow);
    EXPECT_EQ(summary.plan, plan) << record;
    EXPECT_EQ(summary.tierColor(), color) << record;
  }
  // Ten hours past its expiry the row still counts no days, and the past form starts a day later.
  EXPECT_EQ(formatExpiryWithDays("2026-03-01T02:00:00Z", kNow), "2026-03-01 (0 days)");
  // 26 hours past, so more than one whole day.
  EXPECT_EQ(formatExpiryWithDays("2026-02-28T10:00:00Z", kNow), "2026-02-28 (expired)");
  EXPECT_EQ(formatExpiryDate("2025-03-01T12:00:00Z"), "2025-03-01");
}

TEST(AccountRules, AnAccountWithoutAnAddressInItsRecordTakesTheStoredOne) {
  // An empty address counts as missing, so the stored one steps in, and with it the account counts
  // as having a password.
  const AccountSummary stored = AccountSummary::from(Json{{"email", ""}}, "a@vesk.example", kNow);
  EXPECT_TRUE(stored.hasEmail() && stored.hasPassword);
  const AccountSummary device = AccountSummary::from(Json{{"device_id", "abcdefghijklm"}}, {}, kNow);
  EXPECT_FALSE(device.hasEmail());
  // The first 8 of 13 characters.
  EXPECT_EQ(shortId(device.deviceId), "abcdefgh");
  EXPECT_EQ(shortId(""), "—");
}

TEST(AccountRules, TheCycleLabelNeverPassesTheTotal) {
  const auto usage = [](double used, double total) {
    return *CycleUsage::from(Json{{"monthly_quota_gb", total}, {"cycle_used_gb", used}}, kNow);
  };
  EXPECT_EQ(usage(7.46, 100).label(), "7.5 / 100 GB");
  // Usage above the quota is shown as the quota: 130 becomes 100.
  EXPECT_EQ(usage(130, 100).label(), "100 / 100 GB");
  EXPECT_EQ(usage(9.96, 50).label(), "10.0 / 50 GB");
  // 70 of 100 already warns but is no danger yet; 90 is.
  EXPECT_TRUE(usage(70, 100).isWarn() && !usage(70, 100).isDanger());
  EXPECT_TRUE(usage(90, 100).isDanger());
  // 120 / 100 would be 1.2, which is held at 1.
  EXPECT_EQ(usage(120, 100).fraction(), 1);
}

TEST(AccountRules, DevicesAreKnownByTheFirstWordOfTheirName) {
  EXPECT_EQ(deviceKind("MacBook (macOS)"), DeviceKind::mac);
  EXPECT_EQ(deviceKind("Windows 11"), DeviceKind::windows);
  // The match may lie inside a word, here in "bios", so the order of the searches decides.
  EXPECT_EQ(deviceKind("bios windows"), DeviceKind::iphone) << "ios is looked for before windows";
  EXPECT_EQ(deviceKind("Fridge"), DeviceKind::other);
  // Anything below 60 s, negative values included, is "just now". Minutes are cut, not rounded:
  // 3599 / 60 is 59.98 and gives 59.
  const std::pair<qint64, QString> times[] = {
      {-5, "just now"}, {59, "just now"}, {60, "1 min ago"}, {3599, "59 min ago"}, {7200, "2 h ago"}};
  for (const auto& [seconds, expected] : times) EXPECT_EQ(lastActiveText(seconds), expected) << seconds;
}

TEST(AccountRules, OrdersReadAsTheHistoryShowsThem) {
  EXPECT_EQ(orderBadge(Json::object()), OrderBadge::pending);
  EXPECT_EQ(orderBadge(Json{{"status", "PAID"}}), OrderBadge::paid);
  EXPECT_EQ(orderBadge(Json{{"status", "canceled"}}), OrderBadge::cancelled);
  // The yuan amount goes first; the other one is used when it is zero.
  EXPECT_EQ(orderAmount(Json{{"amount_cny", 0}, {"pay_amount_usdt", 7.1}}), "$7.10");
  EXPECT_EQ(orderAmount(Json::object()), "¥0.00");
  // The sum leaves about 5.6e-17, which has to count as zero. The 0.004 below also prints as 0.00
  // but is a real amount, so it stays in yuan.
  EXPECT_EQ(orderAmount(Json{{"amount_cny", 0.1 + 0.2 - 0.3}, {"pay_amount_usdt", 7.1}}), "$7.10")
      << "what is left of binary fractions is no sum in yuan";
  EXPECT_EQ(orderAmount(Json{{"amount_cny", 0.004}, {"pay_amount_usdt", 7.1}}), "¥0.00") << "above nothing";
  // As doubles, 2.675 and 1.005 lie just below the half, so plain formatting would print 2.67 and
  // 1.00.
  EXPECT_EQ(orderAmount(Json{{"amount_cny", 2.675}}) + orderAmount(Json{{"amount_usdt", 1.005}}),
            "¥2.68$1.01")
      << "halves away from zero, as the checkout writes its figures";
  // An empty paid_at gives way to created_at.
  EXPECT_EQ(orderDate(Json{{"status", "paid"}, {"created_at", "2025-03-01T08:15:00Z"}, {"paid_at", ""}}),
            "2025-03-01 08:15");
  EXPECT_EQ(orderPlanTitle(Json{{"plan_name", "VIP 月付"}, {"days", 30}}, "en"), "Standard-200GB · Monthly");
  EXPECT_EQ(orderPlanTitle(Json{{"plan_name", "高级-SVIP专线 · 年付"}}, "zh"), "高级-SVIP专线 · 年付");
  // The discount "7.5折" is dropped from the title, and the 365 days supply the period.
  EXPECT_EQ(orderPlanTitle(Json{{"plan_name", "高级-SVIP专线 7.5折"}, {"days", 365}}, "en"),
            "Pro-SVIP dedicated · Yearly");
  EXPECT_EQ(orderPlanTitle(Json{{"plan_name", "套餐"}, {"days", 7}}, "en"), "Standard-200GB · 7-day trial");
}

}  // namespace
}  // namespace vesk
