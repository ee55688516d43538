#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, addProfileSheet) {
  const WholeClient app;
  app.get(bottomSheetsNotifierProvider).showAddProfile();
  app.user().waitFor("add_manually_button");
  app.capture("add-profile");
  app.user().press("add_manually_button");
  app.user().waitFor("addProfile");
  app.capture("add-profile-manual");
}

}  // namespace
}  // namespace vesk
