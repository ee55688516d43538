/*
 * Checks that the router begins with nothing but an empty home, gets its real table once the width
 * class is known, and then handles a link that was opened too early.
 */
#include "app/routing_config.h"

#include <gtest/gtest.h>

#include "core/preferences/general_preferences.h"
#include "features/shell/notifier/breakpoints.h"
#include "support/fake_system.h"
#include "support/stand_in_pages.h"
#include "support/test_container.h"
#include "support/user.h"
#include "ui/kit.h"

namespace vesk {
namespace {

TEST(RoutingConfig, UntilTheWidthClassIsKnownOnlyAnEmptyHomeExistsAndALinkWaitsForTheRealTable) {
  TestContainer container;
  const FakeSystem system(container);
  useStandInPages(container);
  const std::unique_ptr<QWidget> root = container.get(overlaysProvider).host(text("shell"));
  root->resize(900, 600);
  const User user(*root);
  await(container.get(Preferences::introCompleted).update(true));
  const Router& router = container.get(routerProvider);
  // Fetched for its effect alone: a container makes a service when it is first asked for.
  container.get(routingConfigNotifierProvider);
  EXPECT_EQ(router.location(), QUrl("/home"));
  for (const char* name : {"home", "nodes", "settings", "about", "intro"})
    EXPECT_FALSE(router.has(name)) << name;

  system.host->openLink("v2ray://early");
  // Gives the link every chance to be handled too soon; without it the next check would prove
  // little.
  settleViews();
  EXPECT_FALSE(user.sees("add:v2ray://early"));

  container.get(activeBreakpointNotifierProvider).update(Breakpoints::desktop);
  EXPECT_TRUE(router.has("nodes"));
  EXPECT_TRUE(user.comesToSee("add:v2ray://early"));
  // Handling the link shows its page content without moving the router away from home.
  EXPECT_EQ(router.location(), QUrl("/home"));
}

}  // namespace
}  // namespace vesk
