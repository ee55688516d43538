#include <QTest>

#include "features/proxy/model/node_list.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "features/proxy/widget/delay_indicator.h"
#include "features/proxy/widget/proxies_overview_page.h"
#include "support/node_fixture.h"
#include "support/user.h"
#include "ui/kit.h"

namespace vesk {
namespace {

struct ProxiesJourney : NodeFixture {
  void list(const QByteArray& moreLinks = {}) {
    importNodes(moreLinks);
    overview.use(page);
    ASSERT_TRUE(eventually([&] { return hasItems(overview.group().get()); }));
  }
  OutboundGroup group() const { return overview.group().get().value(); }
  int delayOf(const QString& tag) const { return findOutbound(group(), tag).value().urlTestDelay; }

  sandbox::SocksNode& tokyo = app.core.addNode("🇯🇵 Tokyo");
  sandbox::SocksNode& osaka = app.core.addNode("🇯🇵 Osaka");
  sandbox::SocksNode& berlin = app.core.addNode("🇩🇪 Berlin");
  ProxiesOverviewNotifier& overview = app.get(proxiesOverviewNotifierProvider);
  Owner page;
};

TEST_F(ProxiesJourney, ProbesTheProfilesNodesWithoutAConnectionAndCachesThem) {
  list((berlin.link("📅 Expires") + "\nhy2://secret@127.0.0.9:9#Udp").toUtf8());
  tokyo.kill();
  ProbeReport report;
  overview.probed.listen(page, [&](const ProbeReport& made) { report = made; });
  await(overview.directProbe());

  EXPECT_TRUE(isMeasuredDelay(delayOf("🇯🇵 Osaka")));
  EXPECT_EQ(delayOf("📅 Expires") + delayOf("Udp"), 0);
  EXPECT_EQ(group().items.last().tag, "🇯🇵 Tokyo");
  EXPECT_EQ(report.failed, QStringList{concat("127.0.0.2:", tokyo.port())});
  EXPECT_EQ(report.reached.size(), 2);

  await(overview.changeProxy(group().tag, "🇩🇪 Berlin"));
  const OutboundGroup cached = app.get(proxiesCacheProvider).load().value();
  EXPECT_EQ(cached.selected, "🇩🇪 Berlin");
  EXPECT_EQ(cached.items.last().urlTestDelay, 0);
  EXPECT_EQ(app.core.journal("SelectOutbound").size(), 0);

  page.endLife();
  app.clock.advance(15s);
  EXPECT_EQ(overview.group().get(), std::nullopt);
}

TEST_F(ProxiesJourney, APickCarriesTheTrafficAndSurvivesARestartAndARefusedOneIsTakenBack) {
  list();
  toggleConnection();
  await(overview.changeProxy(group().tag, "🇩🇪 Berlin"));
  EXPECT_TRUE(exitsAt(berlin.address()));
  toggleConnection();
  const auto active = app.get(activeProxyNotifierProvider).state();
  EXPECT_TRUE(eventually([&] { return isError<ProxyFailure>(active.get().error()); }));

  toggleConnection();
  EXPECT_TRUE(exitsAt(berlin.address()));
  ASSERT_TRUE(eventually(
      [&] { return active.get().valueOr({}).tag == "🇩🇪 Berlin" && group().selected == "🇩🇪 Berlin"; }));

  app.core.failCall("SelectOutbound", GrpcCode::unknown, "no");
  const auto change = overview.changeProxy(group().tag, "🇯🇵 Osaka", false);
  EXPECT_EQ(group().selected, "🇯🇵 Osaka");
  await(change);
  EXPECT_EQ(group().selected, "🇩🇪 Berlin");
}

TEST_F(ProxiesJourney, ADeadPickGivesWayToItsCountryAndStaysRemembered) {
  list();
  picks().rememberPlatformNode("🇯🇵 Tokyo", "JP");
  tokyo.kill();
  toggleConnection();
  await(overview.urlTest());
  ASSERT_TRUE(eventually([&] { return delayOf("🇯🇵 Tokyo") >= kTimedOutDelay; }));
  await(app.service.init());
  EXPECT_TRUE(exitsAt(osaka.address()));
  EXPECT_EQ(picks().load().value().name, "🇯🇵 Tokyo");
}

TEST_F(ProxiesJourney, TheCoresOwnSelectionBecomesThePick) {
  list();
  toggleConnection();
  await(overview.changeProxy(group().tag, "🇯🇵 Osaka", false));
  picks().restoreIntoCore();
  EXPECT_TRUE(eventually([&] { return picks().handPickedNodeNameNotifier.get() == "🇯🇵 Osaka"; }));
}

TEST_F(ProxiesJourney, TestsTheActiveNodeAtMostOnceASecond) {
  list();
  toggleConnection();
  auto& active = app.get(activeProxyNotifierProvider);
  ASSERT_TRUE(eventually([&] { return active.state().get().hasValue(); }));
  active.urlTest();
  active.urlTest();
  app.clock.advance(1100ms);
  active.urlTest();
  ASSERT_TRUE(app.core.sees("UrlTest", 2));
  EXPECT_EQ(app.core.journal("UrlTest").size(), 2);
}

TEST_F(ProxiesJourney, ATileConnectsThenSwitchesAndALongPressOnlyInforms) {
  list();
  const auto root = app.get(overlaysProvider)
                        .host(column(activeProxyDelayIndicator(app), proxiesOverviewPage({app}).expand()));
  root->resize(800, 500);
  const User user(*root);
  ASSERT_FALSE(await(app.get(connectionNotifierProvider).serviceRunning()));
  EXPECT_FALSE(user.find("active_proxy_delay"));
  user.press("🇩🇪 Berlin");
  EXPECT_TRUE(exitsAt(berlin.address()));
  ASSERT_TRUE(eventually([&] { return group().selected == "🇩🇪 Berlin"; }));
  user.press("🇯🇵 Osaka");
  EXPECT_TRUE(exitsAt(osaka.address()));
  EXPECT_EQ(app.core.journal("Start").size(), 1);
  user.press("active_proxy_delay");
  EXPECT_TRUE(user.comesToSee(" ms"));

  QWidget& title = user.waitFor("🇯🇵 Tokyo");
  const QPoint point = title.mapTo(root.get(), title.rect().center());
  QTest::mousePress(root->windowHandle(), Qt::LeftButton, {}, point);
  ASSERT_TRUE(eventually([&] { return user.sees(tokyo.address()); }));
  QTest::mouseRelease(root->windowHandle(), Qt::LeftButton, {}, point);
  EXPECT_EQ(picks().load().value().name, "🇯🇵 Osaka");
}

}  // namespace
}  // namespace vesk
