#include "features/auth/data/account_events.h"
#include "features/nodes/notifier/node_actions.h"
#include "features/nodes/widget/frequent_nodes_strip.h"
#include "features/nodes/widget/node_region_map_card.h"
#include "features/nodes/widget/nodes_tab_page.h"
#include "support/kit_window.h"
#include "support/picker_fixture.h"

namespace vesk {
namespace {

struct NodePickerJourney : PickerFixture {
  NodePickerJourney() {
    AuthI18n::setLocale("en");
    NodePickerHooks& hooks = app.get(nodePickerHooksProvider);
    hooks.showNodesPage = [this] { asked.append("nodes page"); };
    hooks.checkPendingOrder = [this] { asked.append("pending order"); };
    hooks.showPlansSheet = [this](const QString& source, const std::optional<QString>& region) {
      asked.append(concat(source, " ", region));
      return readyTask();
    };
  }

  QStringList asked;
};

TEST_F(NodePickerJourney, ThePagePicksTestsAndOffersThePlans) {
  const KitWindow window(nodesTabPage({app}), {900, 700});
  const User& user = window.user;
  toggleConnection();
  // Blind at first, the automatic choice moves to the faster Japanese node once both are measured.
  ASSERT_TRUE(eventually([&] {
    return isMeasuredDelay(latencies().of(node("日本东京 n1"))) &&
           isMeasuredDelay(latencies().of(node("日本大阪 n2")));
  }));
  EXPECT_TRUE(eventually([&] {
    const QString chosen = choice().selectedPlatformNodeNotifier().get().value_or(PlatformNode()).name;
    const QString exit = getThroughProxy(app.core.ports.mixed, app.core.witness.url());
    return (chosen == "日本东京 n1" && exit == tokyo.address()) ||
           (chosen == "日本大阪 n2" && exit == osaka.address());
  }));
  user.press("Japan Osaka n2");
  EXPECT_TRUE(exitsAt(osaka.address()));
  user.press("nodes_auto_de");
  EXPECT_TRUE(exitsAt(berlin.address()));
  user.press("nodes_speed_test");
  EXPECT_TRUE(user.comesToSee(" ms"));

  user.type("nodes_search", "united");
  user.press("United States Residential n4");
  EXPECT_FALSE(user.sees("Osaka"));
  user.press("nodes_upgrade");
  EXPECT_EQ(asked, (QStringList{"premium_teaser United States Residential n4", "pending order",
                                "node_guide null", "pending order"}));

  app.preferences().setString("vesk_cached_tier", "svip");
  app.get(userStatusEventsProvider).notifyRefresh();
  ASSERT_TRUE(eventually([&] { return !user.find("nodes_upgrade"); }));
  user.press("United States Residential n4");
  EXPECT_TRUE(exitsAt(dallas.address()));
}

TEST_F(NodePickerJourney, TheStripPicksAndTheMapCardFollows) {
  const KitWindow window(column(frequentNodesStrip(app), nodeRegionMapCard(app)), {900, 500});
  window.user.press("Germany Free n3");
  EXPECT_TRUE(eventually([&] { return window.user.textOf("current_node") == "Germany Free n3"; }));
  window.user.press("Auto select");
  EXPECT_TRUE(eventually([&] { return window.user.textOf("current_node") == "Japan Tokyo n1"; }));
  window.user.press("node_switch");
  EXPECT_EQ(asked, QStringList{"nodes page"});
}

TEST(NodesPage, BuildsOnlyTheRowsInSightOfTwoThousand) {
  CoreContainer app;
  Json nodes = Json::array();
  for (int id = 0; id < 2000; ++id)
    nodes.push_back({{"id", id}, {"name", concat("Line ", id)}, {"cc", id % 2 ? "jp" : "de"}});
  app.preferences().setString("vesk_platform_nodes_status_v1", toText(nodes));
  const KitWindow window(nodesTabPage({app}), {900, 700});
  ASSERT_TRUE(window.user.comesToSee("Line 0"));
  EXPECT_LT(window.root->findChildren<QWidget*>().size(), 600);
  window.user.type("nodes_search", "1999");
  EXPECT_TRUE(window.user.comesToSee("Line 1999"));
}

}  // namespace
}  // namespace vesk
