// The home page, signed in and signed out, and the announcements sheet.

#include <gtest/gtest.h>

#include "features/home/model/announcement_texts.h"
#include "features/home/widget/announcements.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, home) {
  const WholeClient app;
  app.user().waitFor("home_connection_button");
  app.capture("home");
}

TEST(Screens, homeConnected) {
  const WholeClient app;
  // An assertion, so that a failed connection ends the test instead of leaving a picture of the
  // wrong state.
  ASSERT_TRUE(app.connect());
  app.user().waitFor("connected_elapsed");
  app.capture("home-connected");
}

TEST(Screens, homeAnnouncements) {
  const WholeClient app;
  app.user().waitFor("home_announcement_strip");
  app.user().press("home_announcement_strip");
  app.user().waitFor("announcement_sheet");
  app.capture("home-announcements");
}

TEST(Screens, homeManyAnnouncements) {
  const WholeClient app;
  QList<Json> many;
  // Adding a list to a list appends its elements, so this gives nine times the built-in
  // announcements: two of them would make 18 entries.
  for (int copy = 0; copy < 9; ++copy) many += builtInAnnouncements();
  // Opened directly, because this list is made here and the strip on the home page would not lead
  // to it.
  showAnnouncementSheet(app, many);
  app.user().waitFor("announcement_sheet");
  app.capture("home-many-announcements");
}

}  // namespace
}  // namespace vesk
