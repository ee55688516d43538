/*
 * Captures what a client without a signed-in user is shown: the sign-in gate, the steps before
 * paying, signing in again and the reminders to bind an email. NewClient gives each test that
 * starting state. Sheets are either reached by pressing through the gate or opened directly by
 * their functions.
 */
#include <gtest/gtest.h>

#include "core/preferences/preference_store.h"
#include "features/auth/data/session.h"
#include "features/auth/widget/auth_panel.h"
#include "features/auth/widget/bind_email_nag.h"
#include "features/auth/widget/bind_email_sheet.h"
#include "features/auth/widget/pay_identity_gate.h"
#include "features/auth/widget/user_avatar_badge.h"
#include "support/whole_client.h"
#include "ui/kit.h"

namespace vesk {
namespace {

// Signed out, yet with a profile. The check is an EXPECT because a fatal assertion returns from
// its function, which a constructor doesn't allow.
struct NewClient : WholeClient {
  NewClient() : WholeClient({.signedIn = false}) { EXPECT_TRUE(hasProfile()); }
};

TEST(Screens, signInGate) {
  const NewClient app;
  app.capture("gate");
  app.user().press("signUpTab");
  app.user().type("emailField", "new@vesk.example");
  app.user().press("sendCode");
  app.user().press("submit");
  // Waits for the button to be disabled, the sign that the request for a code has taken effect,
  // before the capture.
  EXPECT_TRUE(eventually([&] { return !app.user().waitFor("sendCode").isEnabled(); }));
  app.capture("gate-sign-up");
  app.user().press("pairingLink");
  app.capture("pairing");
}

TEST(Screens, signInBeforePaying) {
  const NewClient app;
  // The callback is the step that payGateBind leads to, so the test decides which sheet opens.
  showPayIdentityGate(app, [&] { return showBindEmailSheet(app, "pay_gate"); });
  app.capture("pay-identity");
  app.user().press("payGateBind");
  app.capture("bind-email");
  // Closes only the email sheet; the gate below it is still needed for the next press.
  app.user().key(Qt::Key_Escape);
  app.user().press("payGateNoMail");
  app.user().waitFor("recoveryCode");
  app.capture("recovery-setup");
}

TEST(Screens, signInAgain) {
  const NewClient app;
  showReloginSheet(app, "demo@vesk.example");
  app.capture("relogin");
  app.user().press("recoveryLink");
  app.capture("recovery-claim");
}

TEST(Screens, signInReminders) {
  const NewClient app;
  // Sets the count of connections directly, so the reminder can be due without connecting.
  app->preferences().setInt("bind_nag_connect_count", 2);
  app.get(overlaysProvider).showPage([&](const Close<>&) {
    return pageBody(column(userAvatarBadge(app, [] {}).hug(), bindEmailHomeBanner(app, true),
                           authPanel(app, {.passwordOptional = true}))
                        .spacing(12));
  });
  app.capture("auth-panel");
  maybeShowBindEmailNag(app);
  app.capture("bind-reminder");
}

}  // namespace
}  // namespace vesk
