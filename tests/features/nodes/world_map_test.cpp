#include "features/nodes/widget/world_map.h"
#include "support/kit_window.h"

namespace vesk {
namespace {

// The land is kept between frames: a map that has been through changes looks like one drawn afresh.
TEST(WorldMap, KeptLandFollowsTheTintTheMarkedCountryAndTheTheme) {
  const State<QString> cc("jp");
  const State<Color> tint(colors::primary);
  const auto mapWindow = [&] {
    return std::make_unique<KitWindow>(worldMap(cc, tint).height(180), QSize(420, 180));
  };
  const auto shot = [](const KitWindow& window) {
    settleViews();
    return window.root->grab().toImage();
  };
  const auto kept = mapWindow();
  const QImage first = shot(*kept);

  tint.set(colors::error);
  EXPECT_NE(shot(*kept), first);
  EXPECT_EQ(shot(*kept), shot(*mapWindow()));
  cc.set("br");
  EXPECT_EQ(shot(*kept), shot(*mapWindow()));
  AppTheme::apply(AppThemeMode::dark);
  EXPECT_EQ(shot(*kept), shot(*mapWindow()));
  AppTheme::apply(AppThemeMode::light);
  cc.set("jp");
  tint.set(colors::primary);
  EXPECT_EQ(shot(*kept), first);
}

}  // namespace
}  // namespace vesk
