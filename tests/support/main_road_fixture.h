// A first start against the sandbox, worked through the gate and the home page as a new user would.
#pragma once

#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/connection/model/connection_status.h"
#include "sandbox/service/demo_data.h"
#include "support/whole_client.h"

namespace vesk {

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
