// What the shell does around its pages: the window, the tray, links, launch at login and the return to the
// window.

#include <gmock/gmock.h>

#include "core/localization/locale_preferences.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"
#include "features/auto_start/notifier/auto_start_notifier.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/links/model/account_links.h"
#include "features/system_tray/notifier/system_tray_notifier.h"
#include "platform/this_program.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/log_capture.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using testing::ElementsAre;

// Runs the client against fakes of its window, tray, login scheduler, service and clock, and
// checks how it behaves towards the desktop. A journey builds a WholeClient, where needed with a
// prepare step that changes the fakes before the start, then acts as the desktop would and reads
// the outcome back from the fakes. Time moves by advancing the fake clock, and a restart starts
// the client again on what the last run stored. TrayContent and AccountLinks need no running
// client and call the functions under test directly.
WindowState windowOf(const WholeClient& app) {
  return app.host().window.get();
}

TEST(ShellJourneyWindow, GeometrySurvivesARestartWhileItFitsADisplay) {
  WholeClient app;
  const QRectF centered(470, 190, 980, 660);
  EXPECT_EQ(windowOf(app), (WindowState{.bounds = centered, .visible = true}));
  EXPECT_EQ(app.host().minimumSize, QSize(368, 568));

  // The bounds are set before maximizing, so what comes back must be the normal bounds and not the
  // maximized ones. The maximized flag is compared on the way, also when it should be false.
  const auto restartedAt = [&](QRectF bounds, bool maximized = false) {
    app.host().setBounds(bounds);
    if (maximized) app.host().maximize();
    app.restart();
    EXPECT_EQ(windowOf(app).maximized, maximized);
    return windowOf(app).bounds;
  };
  // This case and the next are one pixel too far out. A left edge of -11 is refused while -10
  // below is kept, and a bottom edge of 391 + 660 = 1051 is refused while 450 + 600 = 1050 is
  // kept.
  EXPECT_EQ(restartedAt({-11, 0, 980, 660}), centered);
  EXPECT_EQ(restartedAt({0, 391, 980, 660}), centered);
  // A window this large keeps its size and is moved to the origin, instead of falling back to the
  // centered default.
  EXPECT_EQ(restartedAt({50, 50, 2400, 1400}), QRectF(0, 0, 2400, 1400));
  EXPECT_EQ(restartedAt({-10, 450, 500.5, 600}, true), QRectF(-10, 450, 500.5, 600));
}

TEST(ShellJourneyWindow, ASilentStartShowsTheWindowWhereThereIsNoTray) {
  const WholeClient app({.prepare = [](ClientRun& run) {
    // Both settings must be in place before the start, because the decision to show the window
    // falls there. Hidden without a tray, the window could not be brought back.
    run.system.tray->available = false;
    run.preferences().setBool("silent_start", true);
  }});
  EXPECT_TRUE(windowOf(app).visible);
}

TEST(ShellJourneyTray, BringsTheWindowBackConnectsAndQuits) {
  const WholeClient app;
  FakeTray& tray = *app->system.tray;
  app.host().pressClose();
  // With a tray present, the close button hides the window and leaves it alive, so the menu can
  // show it again.
  EXPECT_FALSE(windowOf(app).visible || app.host().destroyed);
  tray.rightClicks.add();
  EXPECT_TRUE(tray.menuIsOpen);
  tray.chosenItems.add("show");
  EXPECT_TRUE(windowOf(app).visible && windowOf(app).active);

  ASSERT_TRUE(app.hasProfile());
  // The toggle works both ways, so the service has to be stopped here for the next choice to mean
  // connecting.
  ASSERT_FALSE(await(app.get(connectionNotifierProvider).serviceRunning()));
  tray.chosenItems.add("toggle_connection");
  ASSERT_TRUE(eventually([&] { return tray.icon == TrayIcon::connected; }));
  EXPECT_EQ(tray.menu[2].label, "Disconnect");

  // Stop never answers from here on, so quitting has to get by without its reply.
  app->core.hang("Stop");
  const qsizetype stops = app->core.journal("Stop").size();
  tray.chosenItems.add("quit");
  // The clock moves only once the new Stop call has arrived. Advanced earlier, the two seconds
  // could pass before the client had begun to wait. The count taken before keeps an older Stop
  // from being mistaken for this one.
  ASSERT_TRUE(app->core.sees("Stop", int(stops) + 1));
  app->clock.advance(2s);
  EXPECT_TRUE(app.host().destroyed && !tray.icon);
}

TEST(TrayContent, FollowsTheStatusAndTheDelay) {
  const TestContainer english;
  const auto connected = [](int delay) {
    return TrayContent::of(ConnectionStatus::connected(), delay, false).toolTip;
  };
  EXPECT_EQ(connected(64999), "Vesk - Connected : 64999ms");
  // 64999 is still shown as a delay, while -1, 0 and 65000 give the ellipsis in place of a number.
  for (const int delay : {-1, 0, 65000}) EXPECT_EQ(connected(delay), "Vesk - Connected : …");
  EXPECT_EQ(TrayContent::of({}, 0, true).icon, TrayIcon::light);
  const TrayContent connecting = TrayContent::of(ConnectionStatus::connecting(), 80, false);
  EXPECT_EQ(connecting.icon, TrayIcon::switching);
  EXPECT_EQ(connecting.menu[2], (TrayMenuItem{"toggle_connection", "Connecting...", false}));
}

TEST(ShellJourneyLinks, APairLinkReplacesASignedInAccountOnlyAfterAsking) {
  const WholeClient app({.signedIn = false});
  // Creates the account on first use, since a pairing code is issued for an existing one. The %20
  // puts an encoded space before the code, which the client has to tolerate.
  const auto pairLink = [&](const QString& email) {
    const auto state = app.service->state();
    if (!state->accounts.withEmail(email)) state->accounts.create().email = email;
    return "kestrin://pair?code=%20" + state->issuePairingCode(*state->accounts.withEmail(email));
  };
  ASSERT_TRUE(app.hasProfile());
  // Nobody is signed in yet, so this link takes effect without a question.
  app.host().openLink(pairLink(sandbox::kDemoEmail));
  ASSERT_TRUE(app.user().comesToSee(sandbox::kDemoEmail));

  // Both links arrive before a question is answered. Cancel settles the stranger's, and the one
  // for the second account is then still to be answered.
  app.host().openLink(pairLink("stranger@mail.example"));
  app.host().openLink(pairLink("second@mail.example"));
  app.user().press("Cancel");
  app.get(localePreferencesProvider).changeLocale(AppLocale::zhCn);  // The open question follows.
  app.user().press("切换账号");
  EXPECT_TRUE(app.user().comesToSee("second@mail.example"));
  // One request for the demo account and one for the second; the cancelled link never reached the
  // service.
  EXPECT_EQ(app.service->journal("/api/auth/pair").size(), 2);
}

TEST(ShellJourneyLinks, AnInvitationIsAppliedAndARefusalIsNotCalledASuccess) {
  const WholeClient app({.signedIn = false, .prepare = [](ClientRun& run) {
                           run.deployment.inviteHosts = {"go.vesk.example"};
                         }});
  ASSERT_TRUE(app.hasProfile());
  LogCapture log;
  const auto lines = [&] { return log.text.split('\n').filter("[deep-link]"); };
  app.host().openLink("https://go.vesk.example/NOSUCHCODE");
  app.host().openLink(QString("https://go.vesk.example/") + sandbox::kDemoInviteCode);
  // Waiting for two lines and then reading them in order ties the failure to the first link and
  // the success to the second.
  ASSERT_TRUE(eventually([&] { return lines().size() == 2; }));
  EXPECT_TRUE(lines().first().contains("Failed to apply invite code: "));
  EXPECT_TRUE(lines().last().contains("Applied invite code from URL: DEMO2468"));
}

TEST(AccountLinks, AnInvitationNeedsAKnownHostAndAWellFormedCode) {
  // Path segments are joined and the query is dropped, so /ab/cd/?x=1 gives abcd. Four characters
  // are enough and three are not; 21 are too many. A dot, an encoded line break, a subdomain of
  // the known host and a scheme other than http or https each leave no code, written here as an
  // empty string.
  const std::pair<const char*, const char*> cases[] = {{"https://go.example/ab_C-123", "ab_C-123"},
                                                       {"http://go.example/ab/cd/?x=1", "abcd"},
                                                       {"https://go.example/pair", "pair"},
                                                       {"https://go.example/abc", ""},
                                                       {"https://go.example/ab.cd", ""},
                                                       {"https://go.example/123456789012345678901", ""},
                                                       {"https://go.example/abcd%0A", ""},
                                                       {"https://x.go.example/abcd", ""},
                                                       {"kestrin://go.example/abcd", ""}};
  for (const auto& [link, code] : cases)
    EXPECT_EQ(inviteCodeOf(QUrl(link), {"go.example"}).value_or(""), code) << link;
}

TEST(ShellJourneyAutoStart, IsOnAtFirstAndThenStaysAsTheUserLeftIt) {
  WholeClient app;
  const QString remove = "/Delete /TN VeskAutoStart /F";
  // Nothing has been switched on by hand: the first start did that itself, which is why the list
  // below opens with a /Create.
  EXPECT_TRUE(app.get(autoStartNotifierProvider).value().get());
  await(app.get(autoStartNotifierProvider).disable());
  EXPECT_THAT(
      app->system.login->schedulerRuns,
      ElementsAre("/Create /TN VeskAutoStart /TR " + quotedProgramPath() + " /SC ONLOGON /RL HIGHEST /F",
                  remove));

  app.restart();
  AutoStartNotifier& autoStart = app.get(autoStartNotifierProvider);
  // The list holds one deletion and no creation, so the second start kept to the user's choice
  // instead of switching launch at login on again.
  EXPECT_THAT(app->system.login->schedulerRuns, ElementsAre(remove));
  app->system.login->refuses = true;
  EXPECT_THROW(await(autoStart.enable()), StateError);
  // The value follows what the scheduler accepted, not what was asked for.
  EXPECT_FALSE(autoStart.value().get());

  // Changed behind the notifier's back, as another program could do it. The notifier picks it up
  // within 900 seconds on the fake clock.
  app->system.login->enabled = true;
  app->clock.advance(900s);
  EXPECT_TRUE(autoStart.value().get());
}

TEST(ShellJourneyAutoStart, ARefusalDoesNotStopTheFirstStart) {
  const WholeClient app({.prepare = [](ClientRun& run) { run.system.login->refuses = true; }});
  // The start comes through, but auto_start_initialized stays unset, so the refused setup is not
  // recorded as done.
  EXPECT_FALSE(app->preferences().containsKey("auto_start_initialized"));
}

TEST(ShellJourneyLifecycle, TheAccountIsRefreshedAtEachReturnAndEveryTenMinutes) {
  const WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  int refreshes = 0;
  const Owner listener;
  app.get(userStatusEventsProvider).addListener(listener, [&] { ++refreshes; });
  app.host().focus();
  app.resize(700, 600);
  app.host().hide();
  // Of the three window events only one counts as a return; resizing and hiding must not refresh
  // the account.
  EXPECT_EQ(refreshes, 1);
  // The window is hidden by now, and the refresh after ten minutes still comes.
  app->clock.advance(600s);
  EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace vesk
