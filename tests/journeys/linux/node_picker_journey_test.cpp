// The node picker in the whole client, with the service's catalogue and subscription.

#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/nodes/notifier/node_actions.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Tells which node carries the traffic by fetching the witness's page through the core's mixed
// port until it answers with the expected address. The journey asks this after connecting, after a
// pick, after a refresh and after a restart. The restarted client has to connect again before it
// can be asked.
bool exitsAt(const WholeClient& app, const QString& address) {
  return eventually(
      [&] { return getThroughProxy(app->core.ports.mixed, app->core.witness.url()) == address; });
}

TEST(NodesJourney, APickSurvivesARefreshAndARestartOfTheClient) {
  WholeClient app;
  ASSERT_TRUE(app.hasProfile() && app.connect());
  EXPECT_TRUE(exitsAt(app, "127.0.1.2")) << "the VIP node comes before the free one";

  app.get(nodePickerHooksProvider).showNodesPage();
  app.user().press("Japan Tokyo Free n1");
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));
  app.user().press("nodes_refresh");
  EXPECT_TRUE(app.user().comesToSee(serviceText("nsSubRefreshedToast")));
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));

  app.restart();
  ASSERT_TRUE(app.connect());
  EXPECT_TRUE(exitsAt(app, "127.0.1.1"));
  // The pick also has to come back as a choice made by hand, with automatic selection still off.
  EXPECT_FALSE(app.get(nodeChoiceProvider).autoSelectNodeNotifier().get());
}

}  // namespace
}  // namespace vesk
