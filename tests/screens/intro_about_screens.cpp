// The first-start page and the about page.

#include <gtest/gtest.h>

#include "core/preferences/general_preferences.h"
#include "features/about/widget/about_page.h"
#include "features/shell/widget/navigation.h"
#include "support/kit_window.h"
#include "support/screenshots.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, intro) {
  const WholeClient app;
  await(app.get(Preferences::introCompleted).update(false));
  app.get(navigationProvider).go(Page::intro);
  app.user().waitFor("intro_start");
  app.capture("intro");
}

// On its own, since in the narrow window it is reached from the settings.
TEST(Screens, about) {
  const WholeClient app;
  captureScreen("about", *KitWindow(aboutPage({app, [] {}})).root);
}

}  // namespace
}  // namespace vesk
