// The main road's failures on Linux: a wrong password, a service that is down and a core that hangs each
// say so and leave the client usable; a busy gate ignores Enter, and keeps a password that it shows shown.
#include <QLineEdit>

#include "features/auth/data/account_events.h"
#include "features/auth/data/install_id.h"
#include "features/auth/data/session.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "sandbox/service/service.h"
#include "support/main_road_fixture.h"

namespace vesk {
namespace {

using sandbox::Fault;

const QStringList kAllSites = sandbox::kBuiltInOrigins + sandbox::kMirrors + QStringList{sandbox::kResolver};

// The first start cannot register the device, so the built-in nodes stand in until their replacement
// registers it.
struct FirstStartWithoutRegistration : MainRoadJourney {
  FirstStartWithoutRegistration()
      : MainRoadJourney([](TestService& service) {
          service->script(
              {.path = "/api/auth/device-register", .response = sandbox::detailResponse(503, "Busy")});
        }) {}
};

TEST_F(FirstStartWithoutRegistration, TheMainRoadHoldsOnceTheBuiltInNodesAreReplaced) {
  ASSERT_TRUE(eventually([&] {
    const auto profile = app.get(activeProfileProvider).profile().get();
    return profile && isBootstrapProfile(*profile);
  }));
  app.service->clearScripts();
  ASSERT_TRUE(await(app.get(autoSubImportProvider).forceImport()));  // What their replacement does.
  signUpConnectBrowseChangeNodeAndDisconnect();
}

TEST_F(MainRoadJourney, AWrongPasswordAndAServiceThatIsDownSaySoAndLeaveTheGateUsable) {
  logIn("not-the-password");
  EXPECT_TRUE(user.comesToSee("Wrong e-mail address or password"));

  app.service->setFault(kAllSites, Fault::refuse);
  logIn(sandbox::kDemoPassword);
  EXPECT_TRUE(user.comesToSee(serviceText("errNet")));
  EXPECT_FALSE(user.find("home_connection_button"));

  app.service->setFault(kAllSites, Fault::none);
  user.press("submit");
  user.waitFor("home_connection_button");
}

TEST_F(MainRoadJourney, EnterWhileTheGateIsBusySpendsTheCodeOnlyOnce) {
  const QString binding = "/api/auth/bind-email";  // The first start made a device account.
  app.service->script({.path = binding, .held = true});
  signUp("twice@mail.example");
  ASSERT_TRUE(eventually([&] { return app.service->journal(binding).size() == 1; }));
  user.press("inviteField");  // Where Enter submits a sign-up.
  for (int press = 0; press < 2; ++press) user.key(Qt::Key_Return);
  settleViews();
  app.service->release();
  user.waitFor("home_connection_button");
  EXPECT_EQ(app.service->journal(binding).size(), 1);
}

TEST_F(MainRoadJourney, AShownPasswordStaysShownThroughAChangeOfLayoutUntilTheGateIsLeft) {
  const auto hidden = [&](const char* field) {
    return user.waitFor(field).findChild<QLineEdit*>()->echoMode() == QLineEdit::Password;
  };
  user.press("signUpTab");
  user.type("passwordField", "road-pass");
  user.press(serviceText("uiShowPassword"));
  ASSERT_FALSE(hidden("passwordField"));
  ASSERT_TRUE(hidden("confirmationField"));
  for (const int width : {599, 980}) {
    app.resize(width, 660);
    EXPECT_FALSE(hidden("passwordField")) << width;
    EXPECT_TRUE(hidden("confirmationField")) << width;
    EXPECT_EQ(user.textOf("passwordField"), "road-pass") << width;
  }

  logIn(sandbox::kDemoPassword);
  user.waitFor("home_connection_button");
  await(app.get(sessionProvider).logout(false));
  app.get(accountEventsProvider).notifyAccountChanged();
  EXPECT_TRUE(hidden("passwordField")) << "a gate shown anew";
}

// A new user who lingers at the gate has a device account and its free subscription by the time they sign in.
TEST_F(FirstStartWithoutRegistration, SigningInAfterTheDeviceAccountTakesUpTheAccountsOwnSubscription) {
  const auto usesSubscriptionOf = [&](const std::function<sandbox::Account*(sandbox::Accounts&)>& find) {
    const sandbox::Account* account = find(app.service->state()->accounts);
    const auto profile = app.get(activeProfileProvider).profile().get();
    return account && profile && profile->url.endsWith("/sub/" + account->subscriptionId);
  };
  // What the replacement of the built-in nodes does, once they have stood in for a while: it registers the
  // device, and the new account's subscription is then fetched twice more as its nodes come in. A first
  // start that registered the device itself would leave the replacement nothing of this to do.
  // One import at a time: a single leap over both would pass the time limits of fetches still under way.
  ASSERT_TRUE(eventually([&] {
    const auto profile = app.get(activeProfileProvider).profile().get();
    return profile && isBootstrapProfile(*profile);
  }));
  app.service->clearScripts();
  const QString fetch = "/api/user/subscription";
  ASSERT_TRUE(await(app.get(autoSubImportProvider).forceImport()));
  ASSERT_TRUE(importsHaveSettled());
  ASSERT_GE(app.service->journal(fetch).size(), 3);
  const QString installId = getInstallId(app);
  ASSERT_TRUE(usesSubscriptionOf([&](auto& all) { return all.withDevice(installId); }));

  logIn(sandbox::kDemoPassword);
  user.waitFor("home_connection_button");
  EXPECT_TRUE(eventually(
      [&] { return usesSubscriptionOf([](auto& all) { return all.withEmail(sandbox::kDemoEmail); }); }));
}

TEST_F(MainRoadJourney, ACoreThatHangsIsGivenUpAfterTenSecondsAndTheButtonStillWorks) {
  logIn(sandbox::kDemoPassword);
  user.waitFor("home_connection_button");
  ASSERT_TRUE(app.hasProfile());
  app->core.hang("Start");
  user.press("home_connection_button");
  ASSERT_TRUE(user.comesToSee(serviceText("vpnConnecting")));
  ASSERT_TRUE(app->core.sees("Start"));  // Sooner, the jump would give up a start that had not begun.
  app->clock.advance(10s);
  EXPECT_TRUE(user.comesToSee(serviceText("connTimeout")));
  EXPECT_TRUE(seesDisconnected());

  // The start that was given up is called off, so the next press connects at once, and the end of the hang
  // brings back nothing.
  app->clock.advance(1s);  // Past the button's guard against a double tap.
  user.press("home_connection_button");
  EXPECT_TRUE(seesConnected());
  app->core.clearFaults();
  app->clock.advance(1s);
  user.press("home_connection_button");
  EXPECT_TRUE(seesDisconnected());
  EXPECT_EQ(app->core.journal("Start").size(), 2);
}

}  // namespace
}  // namespace vesk
