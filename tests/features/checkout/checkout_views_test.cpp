// The checkout's small painted pieces, as they come out on the screen.
#include <gtest/gtest.h>

#include "features/checkout/widget/checkout_marks.h"
#include "support/animation_clock.h"
#include "support/kit_window.h"

namespace vesk {
namespace {

TEST(CheckoutViews, TheWaitingDotsLightUpInTurnFromWhereTheLineStarts) {
  AnimationClock animations;
  constexpr int kSide = 10;
  const View dots = checkout::animatedThreeDots(kSide);
  const KitWindow window(center(dots), {120, 60});
  // How far each dot has come to the accent, seen from the left: 0 for none of it, 1 for all.
  const auto litFromTheLeft = [&] {
    settleViews();
    const QImage shot = dots.element()->grab().toImage();
    const QColor accent = checkout::accent.resolve();
    const auto awayAt = [&](int place) {
      const QColor seen = shot.pixelColor(place * (kSide + 4) + kSide / 2, kSide / 2);
      return std::abs(seen.red() - accent.red()) + std::abs(seen.green() - accent.green()) +
             std::abs(seen.blue() - accent.blue());
    };
    const std::array away{awayAt(0), awayAt(1), awayAt(2)};
    const double unlit = std::ranges::max(away);
    return std::array{1 - away[0] / unlit, 1 - away[1] / unlit, 1 - away[2] / unlit};
  };
  // As a screen shows them, frame by frame.
  const auto frames = [&animations](Duration span) {
    for (Duration passed{}; passed < span; passed += 10ms) {
      animations.pass(10ms);
      settle();
    }
  };
  frames(400ms);
  EXPECT_EQ(litFromTheLeft(), (std::array{1.0, 0.0, 0.0}));

  frames(80ms);
  const auto turning = litFromTheLeft();
  EXPECT_GT(turning[1], 0.1) << "the next dot is coming on";
  EXPECT_LT(turning[1], 0.9);
  EXPECT_GT(turning[0], 0.1) << "while the first is going off";
  EXPECT_LT(turning[0], 0.9);
  frames(260ms);
  EXPECT_EQ(litFromTheLeft(), (std::array{0.0, 1.0, 0.0}));

  frames(420ms);
  EXPECT_EQ(litFromTheLeft(), (std::array{0.0, 0.0, 1.0}));
  window.root->setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(litFromTheLeft(), (std::array{1.0, 0.0, 0.0})) << "the last dot is at the left in Persian";
}

TEST(CheckoutViews, ABrandLogoIsItsChannelsTileWithASoftShadowAndTheBadgeOfItsChain) {
  struct Case {
    const char* methodId;
    QRgb tile;
    QRgb badge;  // Where it sits, the tile itself for a method without a chain.
  };
  const Case cases[] = {{"usdt_bsc", 0xFF26A17B, 0xFFF0B90B},
                        {"usdc_base", 0xFF2775CA, 0xFF0052FF},
                        {"alipay_xm", 0xFF1677FF, 0xFF1677FF},
                        {"wechat_jlb", 0xFF07C160, 0xFF07C160}};
  constexpr int kSide = 60;  // Its badge is then 15 across.
  constexpr int kWindow = 160;
  for (const Case& each : cases) {
    const KitWindow window(center(checkout::payChannelBrandLogo(each.methodId, kSide)), {kWindow, kWindow});
    settleViews();
    const QImage shot = window.root->grab().toImage();
    constexpr int kTile = (kWindow - kSide) / 2;  // Where the logo's place starts.
    const auto seen = [&](double x, double y) { return shot.pixel(kTile + qRound(x), kTile + qRound(y)); };
    EXPECT_EQ(seen(kSide / 2, kSide * 0.12), each.tile) << each.methodId;
    EXPECT_EQ(seen(kSide + 2 - 7.5 - 5, kSide + 2 - 7.5), each.badge)
        << each.methodId << ", beside its letter";
    EXPECT_NE(seen(kSide / 2, kSide + 3), shot.pixel(0, 0)) << each.methodId << ": the shadow is blurred";
  }
}

}  // namespace
}  // namespace vesk
