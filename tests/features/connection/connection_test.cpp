/*
 * Drives the connection from button press to traffic, with the client's own notifiers on one side
 * and a sandbox core on the other. The fixture gives the client one profile; a test then makes the
 * core refuse or hang a call, acts through the notifier and waits for the state to follow. Results
 * are read in several places: the notifier's status, the core's journal of calls, the address
 * traffic leaves from, and the queued client events. Much of it concerns overlapping actions,
 * where a call that ends late must not undo a newer one.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/localization/auth_i18n.h"
#include "core/network/control_plane_http.h"
#include "core/preferences/general_preferences.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/connection/notifier/connection_wrapper.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "support/event_details.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;

// Keeps the error dialog open until a test completes errorClosed, so that the time while the user
// reads it can be examined. Completing it beforehand makes error dialogs close at once.
struct HeldDialogs : ConnectionDialogs {
  Task<void> showConnectionError(QString title, QString) override {
    shown.append(title);
    return errorClosed.task();
  }
  // The user is taken to agree without delay.
  Task<bool> showConfirmation(Observable<QString> title, Observable<QString>, Observable<QString>) override {
    shown.append(title.get());
    return readyTask(true);
  }

  QStringList shown;
  Completer<void> errorClosed;
};

struct ConnectionJourney : testing::Test {
  ConnectionJourney() {
    // Replaced before anything asks for the dialogs, so that no notifier is built with the real
    // ones.
    app.override(connectionDialogsProvider, dialogs);
    await(app.get(ConfigOptions::serviceMode).update(ServiceMode::proxy));
    app.core.addNode("Tokyo");
    EXPECT_TRUE(profiles.init() && await(profiles.addLocal(app.core.subscription())));
    app.clock.letRun();
  }

  ConnectionNotifier& connection() { return app.get(connectionNotifierProvider); }
  bool reaches(Kind kind) {
    // The status changes while calls to the core come and go, so it is awaited instead of read
    // once.
    return eventually([&] { return connection().is(kind); });
  }
  bool reachesError() {
    return eventually([&] { return connection().state().get().hasError(); });
  }
  void toggleFromDisconnected() {
    // Fetched for its effect, not its value: the wrapper has to be alive to react to settings and
    // profiles.
    app.get(connectionWrapperProvider);
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(reaches(Kind::disconnected));
    await(connection().toggleConnection());
  }
  void connect() {
    toggleFromDisconnected();
    ASSERT_TRUE(reaches(Kind::connected));
  }
  ProfileEntity activeProfile() { return await(app.get(activeProfileProvider).future()).value(); }
  QString exitAddress() { return getThroughProxy(app.core.ports.mixed, app.core.witness.url()); }
  qsizetype calls(const char* method) const { return app.core.journal(method).size(); }

  // There is no service to take the client events.
  QList<Json> reported(const QString& name) { return queuedDetails(app.preferences(), name); }

  std::shared_ptr<HeldDialogs> dialogs = std::make_shared<HeldDialogs>();
  CoreContainer app;
  // Must stay declared after app, because its initializer reads app.
  ProfileRepository& profiles = app.get(profileRepositoryProvider);
};

TEST_F(ConnectionJourney, CarriesTrafficWhileConnectedAndStaysSoAcrossARefocus) {
  connect();
  EXPECT_EQ(exitAddress(), "127.0.0.2");
  // While connected, the client's own requests to the service go through the core's control port;
  // after the disconnect below there is no proxy port for them.
  EXPECT_EQ(app.get(controlPlaneHttpProvider).endpointProxyPort(), app.core.ports.control);

  int changes = 0;
  const Owner watching;
  connection().state().listen(watching, [&] { ++changes; });
  // A refocus initializes the service again. Neither the traffic nor the listeners may notice it.
  await(app.service.init());
  EXPECT_EQ(exitAddress(), "127.0.0.2");
  EXPECT_EQ(changes, 0);

  await(connection().toggleConnection());
  ASSERT_TRUE(reaches(Kind::disconnected));
  EXPECT_EQ(exitAddress(), "");
  EXPECT_EQ(app.get(controlPlaneHttpProvider).endpointProxyPort(), std::nullopt);
  EXPECT_FALSE(app.get(Preferences::startedByUser).get());
}

TEST_F(ConnectionJourney, ConnectsOnStartOnceTheFirstStatusIsKnown) {
  await(app.get(Preferences::connectOnStart).update(true));
  // Nothing is pressed here: creating the wrapper is enough to connect. That is why startedByUser
  // stays false.
  app.get(connectionWrapperProvider);
  EXPECT_TRUE(reaches(Kind::connected));
  EXPECT_FALSE(app.get(Preferences::startedByUser).get());
}

TEST_F(ConnectionJourney, RetriesATimedOutStartAndABusyTunnelOnceEach) {
  // The refusal holds for one call, so two Starts are the refused one and its retry.
  app.core.refuse("Start", MessageType::startService, "bg_core_timeout");
  connect();
  EXPECT_EQ(calls("Start"), 2);

  // The refused Restart is followed by a plain Start, which raises the count from 2 to 3.
  app.core.refuse("Restart", MessageType::startService, "open tun: permission denied");
  await(connection().reconnect(activeProfile(), {.requireApplied = true}));
  EXPECT_EQ(calls("Start"), 3);
  EXPECT_TRUE(reaches(Kind::connected));
  EXPECT_TRUE(
      eventually([&] { return reported("bg_core_retry").size() + reported("tun_slot_retry").size() == 2; }));
  EXPECT_EQ(reported("bg_core_retry").value(0)["ok"], true);
  // A failure that the retry has cured is not shown to the user.
  EXPECT_EQ(dialogs->shown, QStringList());
}

TEST_F(ConnectionJourney, ARefusedStartBecomesAnErrorOnceItsDialogHasClosed) {
  app.core.refuse("Start", MessageType::startService, "no");
  toggleFromDisconnected();
  ASSERT_TRUE(eventually([&] { return !dialogs->shown.isEmpty(); }));
  EXPECT_EQ(dialogs->shown, QStringList{serviceText("connFailedTitle")});
  // The connection already counts as disconnected while the dialog is open; the error is awaited
  // after it has closed.
  ASSERT_TRUE(reaches(Kind::disconnected));

  dialogs->errorClosed.complete();
  ASSERT_TRUE(reachesError());
  EXPECT_TRUE(eventually([&] { return reported("core_start_fail").value(0)["hint"] == "generic_retry"; }));
  // The error state does not block the button: one more press connects.
  await(connection().toggleConnection());
  EXPECT_TRUE(reaches(Kind::connected));
}

TEST_F(ConnectionJourney, AnOldFailureLeavesTheConnectionAloneThatRetryMade) {
  app.core.refuse("Start", MessageType::startService, "no");
  toggleFromDisconnected();
  ASSERT_TRUE(eventually([&] { return !dialogs->shown.isEmpty(); }) && reaches(Kind::disconnected));
  // The dialog of the first failure is still open here, so its handling has not ended when the
  // retry connects.
  await(connection().retryConnection());
  ASSERT_TRUE(reaches(Kind::connected));

  // Now the old failure runs on to its end. It may still report itself, but must not put its error
  // over the newer connection.
  dialogs->errorClosed.complete();
  ASSERT_TRUE(eventually([&] { return !reported("core_start_fail").isEmpty(); }));
  // A retry while connected must not take the connection down either, hence no Stop in the
  // journal.
  await(connection().retryConnection());
  EXPECT_TRUE(connection().is(Kind::connected));
  EXPECT_EQ(calls("Stop"), 0);
}

TEST_F(ConnectionJourney, RefusedWarpTermsOfferToTurnWarpOffAndAbortStillStopsTheCore) {
  connect();
  // Lets the error dialog close by itself, so that the question that follows can come up.
  dialogs->errorClosed.complete();
  app.get(ConfigOptions::enableWarp).update(true);
  // Two dialogs are the error and then the question. The agreement given by the held dialogs turns
  // the option off again.
  ASSERT_TRUE(
      eventually([&] { return dialogs->shown.size() == 2 && !app.get(ConfigOptions::enableWarp).get(); }));
  EXPECT_EQ(dialogs->shown.last(), serviceText("connWarpRetryTitle"));
  EXPECT_TRUE(eventually([&] {
    return std::ranges::any_of(reported("core_start_fail"),
                               [](const Json& detail) { return field(detail, "streak") == 2; });
  }));

  // The client shows an error, yet the core may still be running from before. Abort therefore has
  // to send Stop even though the status is not connected.
  ASSERT_TRUE(connection().state().get().hasError());
  await(connection().abortConnection());
  EXPECT_EQ(calls("Stop"), 1);
}

TEST_F(ConnectionJourney, EqualReconnectsShareARestartAndAChangeDuringOneGetsItsOwn) {
  connect();
  const ProfileEntity profile = activeProfile();
  // Holding the restart inside the core leaves time for the other three calls to arrive during it.
  app.core.hang("Restart");
  const auto first = connection().reconnect(profile);
  const auto joined = connection().reconnect(profile);
  ASSERT_TRUE(app.core.sees("Restart"));
  // Negating the present value makes this a real change whatever the default is. The restart under
  // way was sent with the old options and cannot serve the next two calls.
  await(app.get(ConfigOptions::blockAds).update(!app.get(ConfigOptions::blockAds).get()));
  const auto changed = connection().reconnect(profile);
  const auto changedToo = connection().reconnect(profile);

  app.core.clearFaults();
  await(whenAll(first, joined, changed, changedToo));
  // Four calls make two restarts: first and joined share one, changed and changedToo the other.
  EXPECT_EQ(calls("Restart"), 2);
}

TEST_F(ConnectionJourney, FollowsTheActiveProfileEvenWhileComingUp) {
  app.core.hang("Start");
  toggleFromDisconnected();
  ASSERT_TRUE(app.core.sees("Start"));
  app.core.addNode("Osaka");
  // The subscription has a line for each node, so its last line is a profile of Osaka alone.
  ASSERT_TRUE(await(profiles.addLocal(app.core.subscription().split('\n').last())));
  app.core.clearFaults();
  // The new profile came while Start was still held. The client has to notice this once it is up,
  // or traffic would go on leaving through Tokyo.
  EXPECT_TRUE(eventually([&] { return exitAddress() == "127.0.0.3"; }));

  // With no profile left there is nothing to be connected to, so the connection ends by itself.
  for (const ProfileEntity& profile : await(profiles.allOrNone()))
    await(profiles.deleteById(profile.id, true));
  EXPECT_TRUE(eventually([&] { return !connection().is(Kind::connected) && exitAddress().isEmpty(); }));
}

TEST_F(ConnectionJourney, AnAbortWinsOverARestartThatHasNotReachedTheCore) {
  connect();
  // Connecting has already sent settings, so the held call is recognised by a count one higher
  // than this.
  const qsizetype sent = calls("ChangeKestrinSettings");
  app.core.hang("ChangeKestrinSettings");
  const auto restart = connection().reconnect(activeProfile(), {.requireApplied = true});
  ASSERT_TRUE(app.core.sees("ChangeKestrinSettings", sent + 1));
  await(connection().abortConnection());
  app.core.clearFaults();

  // The restart was stopped between its settings and its Restart call. It must fail for its caller
  // instead of starting the core after the abort.
  EXPECT_THROW(await(restart), StateError);
  EXPECT_EQ(calls("Restart"), 0);
}

TEST_F(ConnectionJourney, AThousandRandomActionsEndWithClientAndCoreAgreeing) {
  app.core.addNode("Osaka");
  ASSERT_TRUE(await(profiles.addLocal(app.core.subscription().split('\n').last())));
  const QList<ProfileEntity> both = await(profiles.allOrNone());
  // Otherwise the first error dialog would stay open, and the actions waiting for it would never
  // end.
  dialogs->errorClosed.complete();
  connect();

  // A fixed seed makes a failing run repeatable with the same choices.
  std::mt19937 random(7);
  auto& mtu = app.get(ConfigOptions::mtu);
  QList<Task<void>> started;
  for (int step = 0; step < 1000; ++step) {
    switch (random() % 6) {
      case 0: started << connection().toggleConnection(); break;
      case 1: started << connection().retryConnection(); break;
      case 2: started << connection().abortConnection(); break;
      // The value differs at each step, from 1300 up to at most 2299, so the settings sent last
      // can be told from earlier ones.
      case 3: started << mtu.update(1300 + step); break;
      case 4: started << whenAny(profiles.setAsActive(both[random() % 2].id)); break;
      default: app.clock.advance(400ms);
    }
    // In about half of the steps the calls get time to move on; in the others the next action
    // lands on top of them.
    if (random() % 2)
      await(app.service.generateFullConfigByPath("missing"));  // A round trip: calls under way move on.
  }
  await(whenAll(started));

  // Wherever it stands, one more press leads to the active profile with the latest options.
  const QString expectedExit = activeProfile().name == "Tokyo" ? "127.0.0.2" : "127.0.0.3";
  // The condition presses retry each time it is tried. It holds once the client is connected and
  // at rest, traffic leaves through the active profile, and the last settings sent carry the
  // present mtu. If the last update was at step 998, that is 2298.
  ASSERT_TRUE(eventually([&] {
    connection().retryConnection();
    const Json sent = app.core.journal("ChangeKestrinSettings").last();
    return connection().is(Kind::connected) && !connection().isReconnecting() &&
           exitAddress() == expectedExit && toText(sent).contains(concat("\"mtu\":", mtu.get()));
  }));
  await(connection().abortConnection());
  EXPECT_TRUE(eventually([&] { return !connection().is(Kind::connected) && exitAddress().isEmpty(); }));
}

}  // namespace
}  // namespace vesk
