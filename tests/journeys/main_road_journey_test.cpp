// The main road: a new user signs up at the gate, connects with one press, browses through the proxy, changes
// node and disconnects.
#include "support/main_road_fixture.h"

namespace vesk {
namespace {

constexpr const char* kSingaporeExit = "127.0.1.5";  // The fifth of the service's nodes.

TEST_F(MainRoadJourney, SignUpConnectBrowseChangeNodeAndDisconnect) {
  ASSERT_TRUE(app.hasProfile());
  // The service is shared under Wine, so each run signs up anew.
  signUp(concat("road", app->clock.now().milliseconds(), "@mail.example"));
  user.waitFor("home_connection_button");
  EXPECT_TRUE(user.comesToSee("New nodes in Seoul and Sydney"));
  EXPECT_TRUE(user.comesToSee(serviceText("homeUpgradeUnlock60")));

  user.press("home_connection_button");
  ASSERT_TRUE(seesConnected());
  QString first;
  ASSERT_TRUE(eventually([&] { return !(first = exitAddress()).isEmpty(); }));
  const QString before = user.textOf("connected_download");
  app->core.reportTraffic(2048, 512 * 1024);
  EXPECT_TRUE(eventually([&] { return user.textOf("connected_download") != before; }));

  // The lowest delay chose one of the two free nodes, whichever answered first: the user takes the other.
  user.press("node_switch");
  user.press(first == kSingaporeExit ? "Japan Tokyo Free n1" : "Singapore Free n2");
  EXPECT_TRUE(exitsOtherThan(first));

  user.press("tab:home");
  app->clock.advance(1s);  // Past the button's guard against a double tap, which a quick run can be within.
  user.press("home_connection_button");
  EXPECT_TRUE(seesDisconnected());
  EXPECT_TRUE(exitAddress().isEmpty());
}

}  // namespace
}  // namespace vesk
