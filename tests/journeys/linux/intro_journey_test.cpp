// The first-start page by keyboard and by mouse.

#include <gtest/gtest.h>

#include "core/deployment/deployment.h"
#include "core/preferences/general_preferences.h"
#include "features/shell/widget/navigation.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Every test starts with a client of its own whose intro flag is put back to false and whose intro
// page is open, with the start button already there. The keyboard test walks the page with Tab,
// follows links with Enter, compares the addresses the client recorded, and ends at home with the
// flag true. The other test resizes the window and measures the icon.
struct IntroJourney : testing::Test {
  IntroJourney() {
    await(app.get(Preferences::introCompleted).update(false));
    app.get(navigationProvider).go(Page::intro);
    app.user().waitFor("intro_start");
  }
  // Returns whether the keyboard got there.
  bool tabTo(const QString& stop) const {
    // A stop that already has the focus costs no key press; one that twelve presses do not reach
    // ends the loop and yields false.
    for (int step = 0; step < 12 && app.user().focused() != stop; ++step) app.user().key(Qt::Key_Tab);
    return app.user().focused() == stop;
  }

  WholeClient app;
};

TEST_F(IntroJourney, TabbingOntoALinkOpensNothingAndEnterDoesAndStartLeadsHome) {
  const User& user = app.user();
  ASSERT_TRUE(tabTo("Terms and conditions"));
  EXPECT_TRUE(app->urls.opened.isEmpty());
  user.key(Qt::Key_Return);
  ASSERT_TRUE(eventually([&] { return !app->urls.opened.isEmpty(); }));
  EXPECT_TRUE(app->urls.opened.last().endsWith("/terms.html"));

  // Below the links, a stop of its own leads to the licence.
  ASSERT_TRUE(tabTo("license"));
  EXPECT_EQ(app->urls.opened.size(), 1);
  user.key(Qt::Key_Return);
  ASSERT_TRUE(eventually([&] { return app->urls.opened.size() == 2; }));
  EXPECT_EQ(app->urls.opened.last(), app.get(deploymentProvider).licenseUrl);

  user.press("intro_start");
  user.waitFor("home_connection_button");
  EXPECT_TRUE(app.get(Preferences::introCompleted).get());
}

TEST_F(IntroJourney, TheIconTakesTwoFifthsOfTheWidthUpToThatOfTheColumn) {
  // Two fifths of 500 are 200, and of 368 are 147.2, shown as 147. At 620 they reach 248, where
  // the icon stops growing: 980 would otherwise give 392.
  const std::pair<int, int> sides[] = {{980, 248}, {620, 248}, {500, 200}, {368, 147}};
  for (const auto& [width, side] : sides) {
    app.resize(width, 660);
    EXPECT_EQ(app.user().waitFor("intro_icon").size(), QSize(side, side)) << width;
  }
}

}  // namespace
}  // namespace vesk
