// The main road: a new user signs up at the gate, connects with one press, browses through the proxy, changes
// node and disconnects; and a wrong password, a service that is down and a core that hangs each say so.

#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/connection/model/connection_status.h"
#include "features/profile/notifier/profiles_update_notifier.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using sandbox::Fault;

const QStringList kAllSites = sandbox::kBuiltInOrigins + sandbox::kMirrors + QStringList{sandbox::kResolver};

struct MainRoadJourney : testing::Test {
  const WholeClient app{{.signedIn = false, .nodes = 5}};
  const User& user = app.user();

  QString exitAddress() const { return getThroughProxy(app->core.ports.mixed, app->core.witness.url()); }

  bool exitsOtherThan(const QString& address) const {
    return eventually([&] {
      const QString now = exitAddress();
      return !now.isEmpty() && now != address;
    });
  }

  void signUp(const QString& email) const {
    user.press("signUpTab");
    user.type("emailField", email);
    user.press("sendCode");
    ASSERT_TRUE(eventually([&] { return app.service->state()->mailedCodes.contains(email); }));
    user.type("codeField", app.service->state()->mailedCodes.value(email));
    user.type("passwordField", " road-pass ");
    user.type("confirmationField", " road-pass ");
    user.press("submit");
  }

  void logIn(const QString& password) const {
    user.press("logInTab");
    user.type("emailField", sandbox::kDemoEmail);
    user.type("passwordField", password);
    user.press("submit");
  }

  bool seesConnected() const { return user.comesToSee(serviceText("vpnConnected")); }
  bool seesDisconnected() const { return user.comesToSee(serviceText("vpnDisconnected")); }
};

TEST_F(MainRoadJourney, SignUpConnectBrowseChangeNodeAndDisconnect) {
  ASSERT_TRUE(app.hasProfile());
  signUp("road@mail.example");
  user.waitFor("home_connection_button");
  EXPECT_TRUE(user.comesToSee("New nodes in Seoul and Sydney"));
  EXPECT_TRUE(user.comesToSee(serviceText("homeUpgradeUnlock60")));

  user.press("home_connection_button");
  ASSERT_TRUE(seesConnected());
  QString first;
  ASSERT_TRUE(eventually([&] { return !(first = exitAddress()).isEmpty(); }));
  const QString before = user.textOf("connected_download");
  app->core.reportTraffic(2048, 512 * 1024);
  EXPECT_TRUE(eventually([&] { return user.textOf("connected_download") != before; }));

  user.press("node_switch");
  user.press("Singapore Free n2");
  EXPECT_TRUE(exitsOtherThan(first));

  app.get(navigationProvider).go(Page::home);
  user.press("home_connection_button");
  EXPECT_TRUE(seesDisconnected());
  EXPECT_TRUE(exitAddress().isEmpty());
}

TEST_F(MainRoadJourney, AWrongPasswordAndAServiceThatIsDownSaySoAndLeaveTheGateUsable) {
  logIn("not-the-password");
  EXPECT_TRUE(user.comesToSee("Wrong e-mail address or password"));

  app.service->setFault(kAllSites, Fault::refuse);
  logIn(sandbox::kDemoPassword);
  EXPECT_TRUE(eventually([&] { return !user.textOf("formError").isEmpty(); }));
  EXPECT_FALSE(user.find("home_connection_button"));

  app.service->setFault(kAllSites, Fault::none);
  user.press("submit");
  user.waitFor("home_connection_button");
}

TEST_F(MainRoadJourney, ACoreThatHangsIsGivenUpAfterTenSecondsAndTheButtonStillWorks) {
  logIn(sandbox::kDemoPassword);
  user.waitFor("home_connection_button");
  // The sign-in brings the account's VIP subscription.
  ASSERT_TRUE(eventually(
      [&] { return app.get(foregroundProfilesUpdateNotifierProvider).state().get().has_value(); }));
  ASSERT_TRUE(app.hasProfile());
  app->core.hang("Start");
  user.press("home_connection_button");
  ASSERT_TRUE(user.comesToSee(serviceText("vpnConnecting")));
  app->clock.advance(10s);
  EXPECT_TRUE(user.comesToSee(serviceText("connTimeout")));
  EXPECT_TRUE(seesDisconnected());

  // When the hang ends, the start that was given up still comes through; the button works as before.
  app->core.clearFaults();
  EXPECT_TRUE(seesConnected());
  for (const bool connected : {false, true}) {
    app->clock.advance(1s);  // Past the button's guard against a double tap.
    user.press("home_connection_button");
    EXPECT_TRUE(eventually([&] { return app.get(serviceRunningProvider).get() == connected; }));
  }
}

}  // namespace
}  // namespace vesk
