/*
 * Captures the sheet for adding a profile in its three stages, and the details page of the active
 * profile with part of its configuration unfolded.
 */
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/shell/widget/navigation.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, addProfileSheet) {
  const WholeClient app;
  app.get(bottomSheetsNotifierProvider).showAddProfile();
  app.user().waitFor("add_manually_button");
  app.capture("add-profile");
  app.user().press("free");
  app.user().waitFor("free:Community relay");
  app.capture("add-profile-free");
  app.user().press("add_manually_button");
  app.user().waitFor("addProfile");
  app.capture("add-profile-manual");
}

TEST(Screens, profileDetails) {
  const WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  // Safe to read only after the assertion above, since the active profile is dereferenced here.
  const QString id = app.get(activeProfileProvider).profile().get()->id;
  app.get(navigationProvider).go(Page::profileDetails, {{"id", id}});
  // Row names spell the path into the configuration: pressing the first outbound unfolds it, and
  // its tag row then appears one level deeper.
  app.user().press("row:[config, outbounds, 0]");
  app.user().waitFor("row:[config, outbounds, 0, tag]");
  app.capture("profile-details");
}

}  // namespace
}  // namespace vesk
