/*
 * Takes the account page, the devices list, the account dialogs and the signed-out account page
 * through their stages and captures a picture at each. Every test starts its own WholeClient, so
 * pages and dialogs left open at the end don't reach the next test. A waitFor on a named widget
 * holds a capture back until that stage is on screen.
 */
#include <gtest/gtest.h>

#include "features/account/widget/account_dialogs.h"
#include "features/account/widget/order_history.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, accountPage) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::account);
  app.user().waitFor("cycleUsage");
  app.capture("account");
  app.user().scroll("accountCard", 4);
  app.capture("account-lower");
  app.user().press("orderHistory");
  app.user().waitFor("order:VK1000002");
  app.capture("account-orders");
}

TEST(Screens, accountDevices) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::devices);
  app.user().waitFor("devicesOnline");
  app.capture("account-devices");
  app.user().press("back");
  // Scripted only after the first visit is captured, so the same page shows its list on the first
  // push and its failure on the second.
  app.service->script({.path = "/api/user/devices", .spoil = sandbox::Spoil::html});
  app.get(navigationProvider).push(Page::devices);
  app.user().waitFor("devicesLoadFailed");
  app.capture("account-devices-failed");
}

TEST(Screens, accountDialogs) {
  const WholeClient app;
  confirmSignOut(app);
  app.capture("account-sign-out");
  // Closes the open dialog before the next is shown, so that each picture holds just one.
  app.user().key(Qt::Key_Escape);
  showDeleteAccountDialog(app);
  app.user().waitFor("deleteConfirm");
  app.capture("account-delete");
  app.user().key(Qt::Key_Escape);
  showChangePasswordSheet(app, true);
  app.user().waitFor("newPassword");
  app.capture("account-password");
}

TEST(Screens, accountDeviceUser) {
  const WholeClient app({.signedIn = false});
  app.get(navigationProvider).push(Page::account);
  app.user().waitFor("signInButton");
  app.capture("account-device-user");
  app.user().press("signInExisting");
  app.user().waitFor("emailField");
  app.capture("account-switch");
}

}  // namespace
}  // namespace vesk
