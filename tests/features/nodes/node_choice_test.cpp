#include "features/nodes/data/node_list_snapshot.h"
#include "support/event_details.h"
#include "support/picker_fixture.h"

namespace vesk {
namespace {

using NodeChoiceJourney = PickerFixture;

TEST_F(NodeChoiceJourney, TheAutomaticChoiceReachesTheCoreAndLeavesADeadNode) {
  tokyo.kill();
  toggleConnection();
  await(latencies().speedTest());
  EXPECT_EQ(latencies().of(node("日本东京 n1")), kTimedOutDelay);
  EXPECT_TRUE(selects("日本大阪 n2"));
  EXPECT_TRUE(exitsAt(osaka.address()));

  await(app.service.init());
  await(choice().chooseAutomatically("de"));
  EXPECT_TRUE(exitsAt(berlin.address()));
  toggleConnection();
  toggleConnection();
  EXPECT_TRUE(exitsAt(berlin.address()));
  EXPECT_TRUE(choice().autoSelectNodeNotifier().get());
  EXPECT_EQ(choice().autoSelectRegionCcNotifier().get(), "de");
}

TEST_F(NodeChoiceJourney, AHandPickIsAppliedAtTheStartAndARefusedOneChangesNothing) {
  await(choice().pickByHand(node("德国 免费 n3")));
  await(choice().pickByHand(node("美国 家宽 n4")));
  EXPECT_FALSE(choice().autoSelectNodeNotifier().get());
  toggleConnection();
  EXPECT_TRUE(exitsAt(berlin.address()));
  await(choice().pickByHand(node("日本大阪 n2")));
  EXPECT_TRUE(exitsAt(osaka.address()));
  // A restore from the start would otherwise put the pick back after the core's own change below.
  ASSERT_TRUE(eventually([&] { return !app.get(manualNodePickStoreProvider).restoring().get(); }));

  app.core.failCall("SelectOutbound", GrpcCode::unknown, "no");
  await(choice().pickByHand(node("日本东京 n1")));
  EXPECT_TRUE(selects("日本大阪 n2"));
  EXPECT_EQ(choice().handPickedNodeNameNotifier().get(), "🇯🇵 日本大阪 n2");

  await(app.service.selectOutbound("select", "🇩🇪 德国 免费 n3"));
  EXPECT_TRUE(selects("德国 免费 n3"));
  choice().reset();
  EXPECT_TRUE(choice().autoSelectNodeNotifier().get());
}

TEST_F(NodeChoiceJourney, ATimeOutMarkHoldsUntilTheNextSpeedTest) {
  EXPECT_EQ(latencies().of(node("日本东京 n1")), 0);
  await(latencies().speedTest());
  for (const char* name : {"日本东京 n1", "日本大阪 n2", "德国 免费 n3"}) latencies().markTimedOut(name);
  await(app.get(proxiesOverviewNotifierProvider).changeProxy("select", "🇩🇪 德国 免费 n3", false));
  EXPECT_TRUE(latencies().allTimedOut());
  EXPECT_EQ(choice().findBestReachablePlatformNode({}, std::nullopt).node.name, "高速节点");

  const auto test = latencies().speedTest();
  EXPECT_EQ(latencies().of(node("日本东京 n1")), kTestingDelay);
  await(test);
  EXPECT_TRUE(isMeasuredDelay(latencies().of(node("日本东京 n1"))));
  EXPECT_EQ(choice().findBestReachablePlatformNode("日本东京 n1", "jp").node.name, "日本大阪 n2");
}

TEST_F(NodeChoiceJourney, TheListIsReportedOnceInTwelveHours) {
  const auto reportedAt = [&](const OutboundGroup& group) {
    reportNodeListSnapshotOnResume(app, group, std::nullopt);
    return app.preferences().getInt("node_list_snapshot_lite_at");
  };
  const OutboundGroup group = app.get(nodeDirectoryProvider).group();
  EXPECT_EQ(reportedAt({}), std::nullopt);
  const auto first = reportedAt(group);
  EXPECT_TRUE(eventually([&] { return !queuedDetails(app.preferences(), "node_list_snapshot").isEmpty(); }));
  app.clock.advance(11h);
  EXPECT_EQ(reportedAt(group), first);
  app.clock.advance(1h);
  EXPECT_GT(reportedAt(group), first);
}

}  // namespace
}  // namespace vesk
