#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/home/model/announcement_texts.h"
#include "features/home/model/connect_rules.h"
#include "features/home/model/home_status.h"
#include "features/home/model/quota_figures.h"

namespace vesk {
namespace {

const DateTime kNow = *DateTime::parse("2026-06-10T12:00:00Z");

QString inHours(double hours) {
  return (kNow + std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::ratio<3600>>(hours)))
      .toIso();
}

TEST(HomeRules, TheStatusChipFollowsTierExpiryAndLoading) {
  struct Case {
    bool loaded;
    QString tier;
    std::optional<QString> expiry;
    StatusChip chip;
  };
  const Case cases[] = {
      {false, "free", {}, StatusChip::productName},
      {true, "free", {}, StatusChip::free},
      {true, "VIP", inHours(24 * 30), StatusChip::free},  // Only the exact tier names are paid.
      {true, "vip", inHours(-1), StatusChip::expired},
      {false, "vip", inHours(-1), StatusChip::productName},
      {true, "svip", inHours(24 * 3), StatusChip::expiringSoon},
      {true, "vip", inHours(24 * 7 + 1), StatusChip::expiringSoon},  // Seven whole days.
      {true, "vip", inHours(24 * 8 + 1), StatusChip::vip},
      {true, "svip", inHours(24 * 30), StatusChip::svip},
      {false, "svip", "soon", StatusChip::svip},  // Unreadable: the plain paid chip.
      {true, "vip", {}, StatusChip::productName},
  };
  for (const Case& each : cases)
    EXPECT_EQ(statusChipOf(each.loaded, each.tier, each.expiry, kNow), each.chip)
        << each.tier.toStdString() << " " << each.expiry.value_or("none").toStdString();
  EXPECT_EQ(shownDate("2026-06-13T12:00:00Z"), "2026-06-13");
  EXPECT_EQ(shownDate("2026-6-1"), "2026-6-1");
}

TEST(HomeRules, ElapsedTimeAndTipsNeverGoBelowZero) {
  const std::pair<Duration, QString> times[] = {{-5s, "00:00"},     {309s, "05:09"},    {3599s, "59:59"},
                                                {3600s, "1:00:00"}, {3723s, "1:02:03"}, {36005s, "10:00:05"}};
  for (const auto& [elapsed, written] : times) EXPECT_EQ(formatElapsed(elapsed), written);
  const std::pair<Duration, int> tips[] = {{-3s, 0}, {6s, 0}, {7s, 1}, {14s, 2}, {21s, 0}};
  for (const auto& [elapsed, index] : tips) EXPECT_EQ(connectedTipIndex(elapsed), index);
}

TEST(HomeRules, WidthAndPhaseRules) {
  EXPECT_TRUE(isWideHome(false, 700));
  EXPECT_FALSE(isWideHome(false, 639));
  EXPECT_FALSE(isWideHome(true, 900));
  struct Cap {
    bool wide;
    std::optional<QSize> window;
    int maxWidth;
  };
  // The shorter side of the window counts, whichever it is, and not the width class.
  const Cap caps[] = {
      {false, QSize(600, 900), 600},
      {false, QSize(601, 900), 800},
      {false, QSize(900, 601), 800},
      {false, QSize(770, 590), 600},
      {false, QSize(770, 600), 600},
      {false, QSize(590, 770), 600},
      {false, {}, 600},
      {true, QSize(1200, 500), 960},
      {true, QSize(400, 400), 960},
  };
  for (const Cap& each : caps)
    EXPECT_EQ(homeContentMaxWidth(each.wide, each.window), each.maxWidth)
        << each.wide << " " << each.window.value_or(QSize()).width() << "x"
        << each.window.value_or(QSize()).height();
  AuthI18n::setLocale("en");
  EXPECT_EQ(connectingPhaseText(4), serviceText("vpnConnecting"));
  EXPECT_EQ(connectingPhaseText(5), serviceText("connOptimizing"));
  EXPECT_EQ(connectingPhaseText(8), serviceText("connFirstSlow"));
}

TEST(HomeRules, WhatATapDoesAndWhichNodeNeedsReplacing) {
  using Status = AsyncValue<ConnectionStatus>;
  EXPECT_EQ(tapActionFor(Status(ConnectionStatus::disconnected())), TapAction::connect);
  EXPECT_EQ(tapActionFor(Status::failed(std::make_exception_ptr(StateError("x")))), TapAction::connect);
  EXPECT_EQ(tapActionFor(Status(ConnectionStatus::connected())), TapAction::disconnect);
  EXPECT_EQ(tapActionFor(Status(ConnectionStatus::connecting())), TapAction::abort);
  EXPECT_EQ(tapActionFor(Status(ConnectionStatus::disconnecting())), TapAction::none);
  EXPECT_EQ(tapActionFor(Status()), TapAction::none);
  EXPECT_TRUE(isBusy(Status()));
  EXPECT_TRUE(hasFailed(Status(ConnectionStatus::disconnected(ConnectionFailure::unexpected("down")))));
  EXPECT_FALSE(hasFailed(Status(ConnectionStatus::disconnected())));

  const PlatformNode offline{.name = "a", .online = false};
  EXPECT_FALSE(needsAnotherNode(offline, 120)) << "an offline node that answers is fine";
  EXPECT_TRUE(needsAnotherNode(offline, 0));
  EXPECT_TRUE(needsAnotherNode(PlatformNode{.name = "b"}, kTimedOutDelay));
  EXPECT_FALSE(needsAnotherNode(PlatformNode{.name = "c"}, 0));
}

TEST(HomeRules, QuotaFiguresOfTrafficAndValidity) {
  AuthI18n::setLocale("en");
  const auto record = [](double used, double quota) {
    return Json{{"cycle_used_gb", used}, {"monthly_quota_gb", quota}};
  };
  const auto remaining = [&](double used) {
    return trafficFigures({"vip", inHours(240), record(used, 100)}, kNow).remaining;
  };
  EXPECT_EQ(remaining(45.3), "55");
  EXPECT_EQ(remaining(95.3), "4.7");
  EXPECT_EQ(remaining(130), "0.0");
  EXPECT_EQ(trafficFigures({"vip", inHours(240), record(130, 100)}, kNow).fill, 0);
  const TrafficFigures unlimited = trafficFigures({"svip", inHours(240), Json::object()}, kNow);
  EXPECT_TRUE(unlimited.paid && unlimited.remaining.isEmpty() && unlimited.fill == 1);
  EXPECT_FALSE(trafficFigures({"vip", inHours(-48), record(1, 100)}, kNow).paid);

  struct Case {
    double hours;
    QString value;
    ValidityTone tone;
    double fill;
  };
  const Case cases[] = {{2, "1", ValidityTone::ending, 1.0 / 30},
                        {24 * 6 + 1, "7", ValidityTone::ok, 7.0 / 30},
                        {-0.5, "0", ValidityTone::ending, 0.06},
                        {-1, "0", ValidityTone::expired, 0}};
  for (const Case& each : cases) {
    const ValidityFigures figures = validityFigures({"vip", inHours(each.hours), {}}, kNow);
    EXPECT_EQ(figures.value, each.value) << each.hours;
    EXPECT_EQ(figures.tone, each.tone) << each.hours;
    EXPECT_NEAR(figures.fill, std::max(each.fill, each.hours < -0.9 ? 0.0 : 0.06), 1e-9) << each.hours;
  }
  EXPECT_EQ(validityFigures({"free", {}, {}}, kNow).value, serviceText("homeFreePlanStatus"));
  EXPECT_EQ(quotaFooterText({"vip", inHours(-48), {}}, kNow),
            serviceText("homeExpiredOn", {{"date", "2026-06-08"}}));
  EXPECT_EQ(quotaFooterText({"vip", inHours(-12), {}}, kNow),
            serviceText("homeExpiresDaysLeft", {{"date", "2026-06-10"}, {"d", 0}}));
  EXPECT_EQ(quotaFooterText({"free", {}, {}}, kNow), serviceText("homeUpgradeUnlock60"));
}

TEST(HomeRules, AnnouncementsSpeakTheLanguageTheyHave) {
  const Json builtIn = builtInAnnouncements().first();
  const Json english{{"title_en", "120+ global dedicated nodes online · Smart routing ready"}};
  EXPECT_EQ(announcementTitle(english, "ru"), "120+ выделенных узлов онлайн · Умная маршрутизация готова");
  EXPECT_EQ(announcementTitle(english, "fa"),
            "بیش از 120 سرور اختصاصی جهانی آنلاین · مسیریابی هوشمند آماده است");
  const Json both{{"title", " 中文 "}, {"title_en", "English"}, {"content", "仅中文"}};
  EXPECT_EQ(announcementTitle(both, "zh"), "中文");
  EXPECT_EQ(announcementTitle(both, "en"), "English");
  EXPECT_EQ(announcementContent(both, "en"), "仅中文");
  EXPECT_EQ(announcementTitle(Json{{"title_en", "English"}}, "zh"), "English");
  EXPECT_EQ(announcementContent(Json{{"content_en", builtIn["content_en"]}}, "ru"),
            toText(builtIn["content_ru"]));
  EXPECT_TRUE(isPinned(Json{{"is_pinned", true}}));
  EXPECT_FALSE(isPinned(Json{{"is_pinned", "true"}}));
}

}  // namespace
}  // namespace vesk
