// The first-start page by keyboard and by mouse.

#include <gtest/gtest.h>

#include "core/preferences/general_preferences.h"
#include "features/shell/widget/navigation.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(IntroJourney, TabbingOntoALinkOpensNothingAndEnterDoesAndStartLeadsHome) {
  const WholeClient app;
  await(app.get(Preferences::introCompleted).update(false));
  app.get(navigationProvider).go(Page::intro);
  const User& user = app.user();
  user.waitFor("intro_start");

  for (int stop = 0; stop < 12 && user.focused() != "Terms and conditions"; ++stop) user.key(Qt::Key_Tab);
  ASSERT_EQ(user.focused(), "Terms and conditions");
  EXPECT_TRUE(app->urls.opened.isEmpty());
  user.key(Qt::Key_Return);
  ASSERT_TRUE(eventually([&] { return !app->urls.opened.isEmpty(); }));
  EXPECT_TRUE(app->urls.opened.last().endsWith("/terms.html"));

  user.press("intro_start");
  user.waitFor("home_connection_button");
  EXPECT_TRUE(app.get(Preferences::introCompleted).get());
}

}  // namespace
}  // namespace vesk
