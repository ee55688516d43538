#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/rewards/model/invite_rules.h"
#include "features/rewards/model/poster_themes.h"

namespace vesk {
namespace {

struct InviteRules : testing::Test {
  InviteRules() { AuthI18n::setLocale("en"); }
};

TEST_F(InviteRules, TheBareLinkHasNoSchemeAndOneSlash) {
  EXPECT_EQ(bareInviteLink(" HTTPS://Go.Example// ", " ab12 ", "d.example"), "Go.Example/ab12");
  EXPECT_EQ(bareInviteLink("http://go.example", "ab12", "d.example"), "go.example/ab12");
  EXPECT_EQ(bareInviteLink("  ", "ab12", "d.example"), "d.example/ab12");
  EXPECT_EQ(bareInviteLink("go.example", " ", "d.example"), "go.example");
}

TEST_F(InviteRules, TheShareTextFollowsScenarioAndMode) {
  const TextMap texts{{"invTpl3Link", "{code} at {link_bare}"}, {"invTpl1Safe", "code {code}"}};
  EXPECT_EQ(buildInviteShareCopy("ab12", "https://go.example/", true, texts, 5, "d"),
            "ab12 at go.example/ab12");
  EXPECT_EQ(buildInviteShareCopy(" ", "go.example", false, texts, -1, "d"), "code VESK");
  EXPECT_EQ(buildInviteShareCopy("ab12", "go.example", false, {{"shareText", "plain"}}, 1, "d"), "plain");
  EXPECT_EQ(buildInviteShareCopy("ab12", "go.example", true, {}, 1, "d"),
            AuthI18n::forLang("zh")
                .value("invTpl1Link")
                .replace("{code}", "ab12")
                .replace("{link_bare}", "go.example/ab12"));
}

TEST_F(InviteRules, PosterFileNamesHoldOnlySafeCharacters) {
  EXPECT_EQ(posterFileName("ab12", "dawn"), "vesk-invite-ab12.png");
  EXPECT_EQ(posterFileName("ab12", "aurora"), "vesk-invite-ab12-aurora.png");
  EXPECT_EQ(posterFileName("", "gilt"), "vesk-invite-poster-gilt.png");
  EXPECT_EQ(posterFileName("../a b/é", "dawn"), "vesk-invite-___a_b__.png");
}

TEST_F(InviteRules, ThemesResolveByIdAndByScheme) {
  EXPECT_EQ(resolvePosterTheme("light").id, "dawn");
  EXPECT_EQ(resolvePosterTheme("dark").id, "obsidian");
  EXPECT_EQ(resolvePosterTheme("ocean").motif, PosterMotif::orbital);
  EXPECT_EQ(resolvePosterTheme("sunset").id, "dawn");
  EXPECT_EQ(resolvePosterTheme(std::nullopt).id, "dawn");
  EXPECT_EQ(posterThemes().size(), 6);
}

TEST_F(InviteRules, ACustomCodeRefusalIsTranslated) {
  const TextMap texts = AuthI18n::t();
  qputenv("TZ", "Asia/Shanghai");
  EXPECT_EQ(customCodeErrorText(
                texts, parseJson(R"({"code": "codeCooldown", "next_allowed_at": "2025-03-04T10:00:00Z"})")),
            "Invite code can only be changed once every 30 days. Next change: 2025-03-04");
  qunsetenv("TZ");
  EXPECT_EQ(customCodeErrorText(texts, parseJson(R"({"code": "codeCooldown", "next_allowed_at": "soon"})")),
            "Invite code can only be changed once every 30 days. Next change: soon");
  EXPECT_EQ(customCodeErrorText(texts, parseJson(R"({"code": "codeTaken"})")),
            "This invite code is already taken");
  EXPECT_EQ(customCodeErrorText(texts, parseJson(R"({"code": "weird"})")), "weird");
  EXPECT_EQ(customCodeErrorText(texts, "codeCooldown"),
            "Invite code can only be changed once every 30 days. Next change: ");
  EXPECT_EQ(customCodeErrorText(texts, "invite_need5"), "Invite 5 friends to set a custom invite code");
  EXPECT_EQ(customCodeErrorText(texts, "HTTP 502"), "HTTP 502");
  EXPECT_EQ(customCodeErrorText(texts, nullptr), "Operation failed");
}

TEST_F(InviteRules, InviteInformationKeepsWhatTheServiceLeavesOut) {
  InviteInfo info{.domain = "go.example", .recentInvites = {Json{{"label", "old"}}}};
  info = applyInviteInfo(info, parseJson(R"({"invite_code": "ab12", "invite_domain": "  ", "invited_count": 7,
      "revenue_cny": 250.5, "revenue_step_cny": 0, "recent_invites": "none"})"));
  EXPECT_EQ(info.domain, "go.example");
  EXPECT_EQ(info.qualifiedCount, 7);
  EXPECT_EQ(info.recentInvites.size(), 1);
  EXPECT_EQ(yuanAmount(info.revenueCny), "250.5");
  EXPECT_EQ(yuanAmount(250.0), "250");
  EXPECT_EQ(yuanAmount(19.9 * 3 + 0.3), "60");
  EXPECT_EQ(info.revenueProgress(), 0);
  EXPECT_EQ(yuanAmount(250.04), "250.0");
  // A sum counts once it is above nothing, a part of a cent too; what binary fractions leave over is none.
  const std::tuple<const char*, bool, bool, double> sums[] = {
      {R"({"balance_usdt": 5.551115123125783e-17, "revenue_cny": 5.551115123125783e-17})", false, false, 1},
      {R"({"balance_usdt": 0.004, "revenue_cny": 0.004, "revenue_next_gap_cny": 75})", true, true, 0.25},
      {R"({"revenue_bonus_days": 15, "revenue_step_cny": 5.551115123125783e-17})", false, true, 0},
  };
  for (const auto& [answer, balance, revenue, progress] : sums) {
    const InviteInfo read = applyInviteInfo({}, parseJson(answer));
    EXPECT_EQ(std::tuple(read.hasBalance(), read.hasRevenue(), read.revenueProgress()),
              std::tuple(balance, revenue, progress))
        << answer;
  }
  EXPECT_TRUE(applyInviteInfo(info, parseJson(R"({"recent_invites": [1, 2]})")).recentInvites.isEmpty());

  EXPECT_EQ(nextMilestone(0)->days, 7);
  EXPECT_EQ(nextMilestone(5)->target, 10);
  EXPECT_FALSE(nextMilestone(20));
}

}  // namespace
}  // namespace vesk
