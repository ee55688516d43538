// The whole road of a connection in the whole client: from an empty data folder to traffic through a node,
// also while the service cannot be reached.
#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "sandbox/service/service.h"
#include "support/animation_clock.h"
#include "support/whole_client.h"
#include "ui/view/element.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;

bool exitsAt(const WholeClient& app, const QString& address) {
  return eventually(
      [&] { return getThroughProxy(app->core.ports.mixed, app->core.witness.url()) == address; });
}

std::optional<ProfileEntity> activeProfile(const WholeClient& app) {
  return app.get(activeProfileProvider).profile().get();
}

TEST(ConnectionJourneyWholeClient, FromAnEmptyFolderTrafficLeavesThroughThePickedNodeAlsoAfterARestart) {
  WholeClient app;
  ASSERT_TRUE(app.hasProfile() && app.connect());
  EXPECT_TRUE(exitsAt(app, "127.0.1.2"));

  ProxiesOverviewNotifier& nodes = app.get(proxiesOverviewNotifierProvider);
  const Owner looking;
  nodes.use(looking);
  ASSERT_TRUE(eventually([&] { return nodes.group().get().has_value(); }));
  const OutboundGroup group = *nodes.group().get();
  const auto free = std::ranges::find(group.items, "127.0.1.1", &OutboundInfo::host);
  ASSERT_NE(free, group.items.end());
  ASSERT_TRUE(await(nodes.changeProxy(group.tag, free->tag)));
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));

  app.restart();
  ASSERT_TRUE(app.connect());
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));

  // Straight after a disconnect, while its stop is still being settled.
  await(app.get(connectionNotifierProvider).toggleConnection());
  ASSERT_TRUE(app.connect());
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));
}

// A hidden window keeps no second hand going, yet shows the right time when it comes back.
TEST(ConnectionJourneyWholeClient, TheConnectedTimeCatchesUpWithAHiddenSpell) {
  WholeClient app;
  ASSERT_TRUE(app.connect());
  app.user().waitFor("connected_elapsed");
  app.host().hide();
  app->clock.advance(3600s);
  app.host().show();
  EXPECT_TRUE(eventually([&] { return app.user().textOf("connected_elapsed").startsWith("1:00:"); }));
}

// On the narrow page, every seven seconds a new tip fades in over 450 ms as the last one fades out.
TEST(ConnectionJourneyWholeClient, TheTipCrossFadesToTheNextEverySevenSeconds) {
  WholeClient app;
  app.resize(400, 660);
  ASSERT_TRUE(app.connect());
  const QString first = serviceText("cibMicro1");
  const QString next = serviceText("cibMicro2");
  const auto opacityOf = [&](const QString& tip) {
    QWidget* shown = app.user().find(tip);
    auto* element = dynamic_cast<Element*>(shown);
    return element ? element->inheritedOpacity() : 0.0;
  };
  ASSERT_TRUE(app.user().comesToSee(first));
  AnimationClock animations;
  app->clock.advance(7s);
  settleViews();
  animations.pass(225ms);
  EXPECT_GT(opacityOf(first), 0);
  EXPECT_GT(opacityOf(next), opacityOf(first)) << "past the middle of an easing that slows down";
  EXPECT_LT(opacityOf(next), 1);
  animations.pass(225ms);
  EXPECT_EQ(opacityOf(next), 1);
  EXPECT_FALSE(app.user().sees(first));
}

TEST(ConnectionJourneyWholeClient, WithTheServiceDownTheFallbackConnectsAndIsLaterReplaced) {
  const QStringList everySite =
      sandbox::kBuiltInOrigins + sandbox::kMirrors + QStringList{sandbox::kResolver};
  WholeClient app({.signedIn = false, .prepareService = [&](TestService& service) {
                     service->setFault(everySite, sandbox::Fault::refuse);
                   }});
  ASSERT_TRUE(eventually([&] { return activeProfile(app).has_value(); }));
  EXPECT_TRUE(isBootstrapProfile(*activeProfile(app)));
  EXPECT_EQ(app->preferences().get("bootstrap_imported"), true);

  ConnectionNotifier& connection = app.get(connectionNotifierProvider);
  connection.retryConnection();
  ASSERT_TRUE(eventually([&] { return connection.is(Kind::connected); }));
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));

  app.service->setFault(everySite, sandbox::Fault::none);
  app->clock.advance(30s);
  ASSERT_TRUE(app.hasProfile());
  // The running connection moves over to the real subscription without a word to the user.
  EXPECT_TRUE(eventually([&] {
    const QList<Json> restarts = app->core.journal("Restart");
    return !restarts.isEmpty() && toText(restarts.last()["configPath"]).contains(activeProfile(app)->id);
  }));
  EXPECT_TRUE(connection.is(Kind::connected));
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));
}

}  // namespace
}  // namespace vesk
