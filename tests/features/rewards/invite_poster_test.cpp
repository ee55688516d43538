#include <gtest/gtest.h>

#include "features/rewards/widget/invite_poster_painter.h"

namespace vesk {
namespace {

TEST(InvitePoster, TheTearLineHasDashesTenLongAndGapsTenWide) {
  const PosterThemeSpec& dawn = resolvePosterTheme("dawn");
  const QImage poster =
      renderInvitePoster({.code = "AB12CD", .domain = "go.example", .theme = &dawn, .lang = "en"});
  ASSERT_EQ(poster.size(), kPosterSize);
  // The first dash covers x 148 to 158 on the rows 963 and 964; the ticket shows in the gap up to 168.
  const auto at = [&](int x) { return poster.pixel(x, 963); };
  EXPECT_NE(at(148), dawn.ticketFill);
  EXPECT_NE(at(157), dawn.ticketFill);
  EXPECT_EQ(at(147), dawn.ticketFill);
  EXPECT_EQ(at(158), dawn.ticketFill);
  EXPECT_EQ(at(167), dawn.ticketFill);
  EXPECT_NE(at(168), dawn.ticketFill);
}

}  // namespace
}  // namespace vesk
