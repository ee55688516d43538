// A first start against the sandbox, worked through the gate and the home page as a new user would.
#pragma once

#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/connection/model/connection_status.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "sandbox/service/demo_data.h"
#include "support/whole_client.h"

namespace vesk {

struct MainRoadJourney : testing::Test {
  MainRoadJourney() : MainRoadJourney(nullptr) {}
  explicit MainRoadJourney(std::function<void(TestService&)> prepareService)
      : app({.signedIn = false, .nodes = 5, .prepareService = std::move(prepareService)}) {}

  const WholeClient app;
  const User& user = app.user();
  static constexpr const char* kSingaporeExit = "127.0.1.5";  // The fifth of the service's nodes.

  // The road of a new user: sign up at the gate, connect with one press, browse through the proxy, change
  // node and disconnect.
  void signUpConnectBrowseChangeNodeAndDisconnect() const {
    ASSERT_TRUE(app.hasProfile());
    ASSERT_TRUE(importsHaveSettled());
    // The service is shared under Wine, so each run signs up anew.
    signUp(concat("road", app->clock.now().milliseconds(), "@mail.example"));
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

    // The lowest delay chose one of the two free nodes, whichever answered first: the user takes the other.
    user.press("node_switch");
    user.press(first == kSingaporeExit ? "Japan Tokyo Free n1" : "Singapore Free n2");
    EXPECT_TRUE(exitsOtherThan(first));

    user.press("tab:home");
    app->clock.advance(1s);  // Past the button's guard against a double tap, which a quick run can be within.
    user.press("home_connection_button");
    EXPECT_TRUE(seesDisconnected());
    EXPECT_TRUE(exitAddress().isEmpty());
  }

  // A device that registers only when its subscription replaces the built-in nodes has that subscription
  // fetched twice more, 12 and 30 seconds on, as its nodes come in; each import moves a live connection
  // and starts the core's counts afresh. A user who lingers at the gate has them behind.
  [[nodiscard]] bool importsHaveSettled() const {
    const auto idle = [this] { return !app.get(autoSubImportProvider).state().get().isLoading(); };
    for (const Duration step : {0s, 12s, 19s}) {
      app->clock.advance(step);
      if (!eventually(idle)) return false;
    }
    return true;
  }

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
    QString code;
    ASSERT_TRUE(eventually([&] { return !(code = app.service.mailedCode(email)).isEmpty(); }));
    user.type("codeField", code);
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

}  // namespace vesk
