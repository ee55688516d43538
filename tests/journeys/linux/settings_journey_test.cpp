// What a user does on the settings pages, in the add-profile sheet and in the profile editor, and what the
// running connection makes of it.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "base/files.h"
#include "base/uri.h"
#include "core/directories/app_directories.h"
#include "core/utils/region_detector.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/profile/data/profile_path_resolver.h"
#include "features/profile/notifier/active_profile.h"
#include "features/settings/notifier/routing_mode.h"
#include "features/shell/widget/navigation.h"
#include "kestrincore/options/config_options.h"
#include "platform/clipboard.h"
#include "support/log_capture.h"
#include "support/plain_http_server.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Lets the system choose: listen() without a port takes a free one. The probe closes when the
// function returns, which leaves the port for the core to open.
int freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

// Tells whether something listens on the port. A refusal or two seconds without a connection give
// false; a connection that succeeds is dropped again on return.
bool accepts(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, quint16(port));
  return socket.waitForConnected(2000);
}

// Changes one option through its row on the page, as typed.
void enter(const WholeClient& app, Page page, const QString& row, const QString& typed) {
  app.get(navigationProvider).go(page);
  app.user().press(row);
  app.user().type("settingInput", typed);
  app.user().press("OK");
}

// Counts the restarts since the core came up, not since the last call. To rule out a surplus one,
// the tests first advance the clock by a second and settle the views, so that a restart still
// waiting on a timer is counted too.
qsizetype restarts(const WholeClient& app) {
  return app->core.journal("Restart").size();
}

TEST(SettingsJourney, TheMixedPortMovesWithOneRestartAndAnInvalidOneIsNotStored) {
  const WholeClient app;
  ASSERT_TRUE(app.connect());
  auto& mixedPort = app.get(ConfigOptions::mixedPort);
  // Kept to show further down that the old port is closed, not just that the new one is open.
  const int before = mixedPort.get();
  const int moved = freePort();

  enter(app, Page::inboundOptions, "mixedPort", QString::number(moved));
  ASSERT_TRUE(app->core.sees("Restart"));
  // The core sees the call before the connection is up again, so the ports are tried only after
  // this wait.
  ASSERT_TRUE(
      eventually([&] { return app.get(connectionNotifierProvider).is(ConnectionStatus::Kind::connected); }));
  EXPECT_EQ(mixedPort.get(), moved);
  EXPECT_TRUE(accepts(moved));
  EXPECT_FALSE(accepts(before));
  app->clock.advance(1s);
  settleViews();
  EXPECT_EQ(restarts(app), 1);

  // The highest port number is 65535, so 70000 must change neither the option nor the stored
  // value, and must not cause a restart.
  enter(app, Page::inboundOptions, "mixedPort", "70000");
  app->clock.advance(1s);
  settleViews();
  EXPECT_EQ(mixedPort.get(), moved);
  EXPECT_EQ(app->preferences().getInt("mixed-port"), moved);
  EXPECT_EQ(restarts(app), 1);
}

TEST(SettingsJourney, ARowAndASwitchThatReconnectsByItselfEachRestartOnce) {
  const WholeClient app;
  ASSERT_TRUE(app.connect());
  app.get(navigationProvider).go(Page::routeOptions);
  app.user().press("blockAds");
  ASSERT_TRUE(app->core.sees("Restart"));
  app->clock.advance(1s);
  settleViews();
  EXPECT_EQ(restarts(app), 1);

  // Flips whichever mode is set. The count must go from 1 to 2; it would reach 3 if the changed
  // option and the switch's own reconnect each restarted the core.
  await(changeRouting(app, !isSmartRouting(app).get()));
  app->clock.advance(1s);
  settleViews();
  EXPECT_EQ(restarts(app), 2);
}

TEST(SettingsJourney, ResettingAllOptionsRestartsOnceAndDetectsTheRegionAgain) {
  const WholeClient app;
  ASSERT_TRUE(app.connect());
  // Replaced only after the client has started and connected, so the new region can come from
  // nothing but the reset. The 210 minutes are the three and a half hours by which Tehran is ahead
  // of UTC.
  app.get(regionDetectorProvider) = {.offsetMinutes = 210, .zoneName = "Asia/Tehran"};  // The user moved.
  // Gives the reset something to undo. The restart that this causes is awaited before the count is
  // taken, or it would be mistaken for that of the reset.
  await(app.get(ConfigOptions::blockAds).update(true));
  ASSERT_TRUE(app->core.sees("Restart"));
  const qsizetype before = restarts(app);

  app.get(navigationProvider).go(Page::settings);
  app.user().press("resetOptions");
  app.user().press("Reset");
  // The toast of the restart may take the place of the one of the reset, so the options tell.
  EXPECT_TRUE(eventually([&] { return app.get(ConfigOptions::region).get() == Region::ir; }));
  EXPECT_FALSE(app.get(ConfigOptions::blockAds).get());
  // The reset changes at least two options, the ad blocking and the region, yet only one more
  // restart may follow. This line waits for it, and the last one checks that no second came after.
  ASSERT_TRUE(app->core.sees("Restart", int(before) + 1));
  app->clock.advance(1s);
  settleViews();
  EXPECT_EQ(restarts(app), before + 1);
}

TEST(SettingsJourney, TheSettingsWorkWhenTheAccountPagePushesThem) {
  const WholeClient app;
  Navigation& navigation = app.get(navigationProvider);
  // Pushed, not gone to: the settings lie over the shell here, and their rows must still open the
  // next page from there.
  const Task<void> pushed = navigation.push(Page::settings);
  app.user().press("routeOptions");
  app.user().press("bypassLan");
  // One press turns the option off, so the test counts on its being on at the start.
  EXPECT_TRUE(eventually([&] { return !app.get(ConfigOptions::bypassLan).get(); }));
}

TEST(SettingsJourney, TheAboutPageOpensTheWorkingFolderInTheFileBrowser) {
  const WholeClient app;
  app.get(navigationProvider).go(Page::about);
  app.user().press("about_open_dir");
  // The browser is handed an address, not a path, so the folder is turned into a file URL before
  // the two are compared.
  const QString folder =
      QUrl::fromLocalFile(app.get(appDirectoriesProvider).workingDir.absolutePath()).toString();
  EXPECT_TRUE(eventually([&] { return app->urls.opened.contains(folder); }))
      << app->urls.opened.join(", ").toStdString();
}

TEST(SettingsJourney, ThePerAppListsAreKeptButSaidNotToBeApplied) {
  WholeClient app;
  app.get(navigationProvider).go(Page::perAppProxy);
  EXPECT_TRUE(app.user().comesToSee("not applied"));
  app.user().press("Proxy");
  app.user().type("programName", "chrome.exe");
  app.user().press("addProgram");
  EXPECT_TRUE(app.user().comesToSee("chrome.exe"));

  // The new client can know the mode and the list only from what the first one stored.
  app.restart();
  EXPECT_EQ(app.get(Preferences::perAppProxyMode).get(), PerAppProxyMode::include);
  app.get(navigationProvider).go(Page::perAppProxy);
  EXPECT_TRUE(app.user().comesToSee("chrome.exe"));

  // No list to choose from: the auto selection says so, and claims no run.
  app.user().press("autoSelection");
  app.user().press("performNow");
  EXPECT_TRUE(app.user().comesToSee("Auto selection not found"));
  // The time of the last run stays unset, since the failed attempt must not pass for a run.
  EXPECT_FALSE(app.get(Preferences::autoAppsSelectionLastUpdate).get());
}

// Answers at once from memory and keeps the test off the desktop's clipboard. Since clear()
// empties the content, a test sets it right before it pastes.
struct FakeClipboard final : Clipboard {
  Task<QString> text() override { return readyTask(content); }
  Task<void> clear() override {
    content.clear();
    return readyTask();
  }
  QString content;
};

// Gives no value while there is no active profile, so that eventually() can go on comparing it
// with an address during the change from one profile to the next.
std::optional<QString> activeProfileUrl(const WholeClient& app) {
  const auto profile = app.get(activeProfileProvider).profile().get();
  return profile ? std::optional(profile->url) : std::nullopt;
}

TEST(SettingsJourney, ALinkByPasteAndBySecondStartBecomesTheActiveProfile) {
  const auto clipboard = std::make_shared<FakeClipboard>();
  // The test and the client share the one clipboard object, so content set later in the test is
  // what the client reads on Ctrl+V.
  const WholeClient app(
      {.prepare = [clipboard](ClientRun& run) { run.override(clipboardProvider, clipboard); }});
  // A profile is there already, so each link has to take the active place from another one.
  ASSERT_TRUE(app.hasProfile());
  app->core.addNode("Pasted");
  PlainHttpServer subscriptions;
  subscriptions.answers = {PlainHttpServer::answer(200, app->core.subscription())};

  clipboard->content = subscriptions.url("/pasted");
  app.user().key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(eventually([&] { return activeProfileUrl(app) == subscriptions.url("/pasted"); }));
  EXPECT_TRUE(app.user().comesToSee("Profile saved successfully"));

  // The inner address is percent-encoded, so that none of its characters are read as part of the
  // link around it. The name in the link wins as the profile's name.
  app.host().openLink("kestrin://import?name=Second&url=" + encodeComponent(subscriptions.url("/second")));
  EXPECT_TRUE(eventually([&] { return activeProfileUrl(app) == subscriptions.url("/second"); }));
  EXPECT_EQ(app.get(activeProfileProvider).profile().get()->name, "Second");
}

TEST(SettingsJourney, TheManualPageStartsEmptyEachTimeItIsOpened) {
  const WholeClient app;
  const User& user = app.user();
  app.get(bottomSheetsNotifierProvider).showAddProfile();
  user.press("add_manually_button");
  user.type("profileName", "Mine");
  user.type("profileUrl", "https://sub.example/mine");
  user.press("disableAutoUpdate");
  // The slider goes once auto update is off, so its return after Cancel shows that the switch was
  // reset along with the two texts.
  EXPECT_TRUE(eventually([&] { return !user.find("interval"); }));
  user.press(t().common.cancel);
  user.press("add_manually_button");
  EXPECT_EQ(user.textOf("profileName"), "");
  EXPECT_EQ(user.textOf("profileUrl"), "");
  EXPECT_TRUE(user.find("interval")) << "auto update is on again";
}

TEST(SettingsJourney, TheAddsStartAfreshAMinuteAfterTheLastSheetHasClosed) {
  const WholeClient app;
  const LogCapture logs;
  const User& user = app.user();
  // The log line is the sign by which the test sees the notifier go, so its wording must match
  // this text. The capture has to be in place before the first sheet opens.
  const auto disposals = [&] { return logs.text.count("AddProfileNotifier: disposing"); };
  const auto openAndClose = [&] {
    app.get(bottomSheetsNotifierProvider).showAddProfile();
    user.waitFor("add_manually_button");
    user.key(Qt::Key_Escape);
    // A failed ASSERT leaves only this lambda; the test itself goes on.
    ASSERT_TRUE(eventually([&] { return !user.find("add_manually_button"); }));
  };
  openAndClose();
  app->clock.advance(59s);
  openAndClose();
  // The clock now stands 118 seconds after the first sheet closed but only 59 after the second. A
  // minute still counted from the first would have run out.
  app->clock.advance(59s);
  EXPECT_EQ(disposals(), 0) << "each sheet had a minute of its own";
  // Makes it 61 seconds since the second sheet closed, so the minute is over and the notifier is
  // disposed of once, not once for each sheet.
  app->clock.advance(2s);
  EXPECT_EQ(disposals(), 1);
}

TEST(SettingsJourney, UpAndDownTakeTheKeyboardFromTheIntervalSliderToTheControlsAroundIt) {
  const WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  const QString id = app.get(activeProfileProvider).profile().get()->id;
  const User& user = app.user();
  // The row hands its focus to a widget inside it, so that inner widget is the one to compare with
  // the focused one.
  const auto onSlider = [&] { return user.waitFor("interval").focusProxy() == app.root().focusWidget(); };
  // Reads the value as the user sees it: the text that follows the label on screen.
  const auto interval = [&] {
    const QStringList texts = user.texts();
    return texts.value(texts.indexOf("Auto update interval") + 1);
  };
  // The same slider stands in the add-profile sheet and on the profile's page, with a different
  // control beneath it in each. That control is where Down must lead.
  const struct {
    std::function<void()> open;
    const char* next;
  } places[] = {
      {[&] {
         app.get(bottomSheetsNotifierProvider).showAddProfile();
         user.press("add_manually_button");
       },
       "addProfile"},
      {[&] { app.get(navigationProvider).go(Page::profileDetails, {{"id", id}}); }, "editorKind"},
  };
  for (const auto& [open, next] : places) {
    SCOPED_TRACE(next);
    open();
    // The press itself may move the slider, so the value is read only afterwards.
    user.press("interval");
    const QString pressed = interval();
    user.key(Qt::Key_Right);
    const QString moved = interval();
    EXPECT_NE(moved, pressed) << "Right still moves the slider";
    user.key(Qt::Key_Up);
    EXPECT_EQ(user.focused(), "disableAutoUpdate");
    // Up went to the switch above the slider, and Tab comes back, so that Down also starts from
    // the slider. The value must be the same at the end: Up and Down move the focus, not the
    // slider.
    user.key(Qt::Key_Tab);
    EXPECT_TRUE(onSlider());
    user.key(Qt::Key_Down);
    EXPECT_EQ(user.focused(), next);
    EXPECT_EQ(interval(), moved);
    // Leaves the sheet or the page, so that the next place does not open beneath it.
    user.key(Qt::Key_Escape);
  }
}

TEST(SettingsJourney, AProfileThatIsNoJsonOpensAnEmptyFieldInWhichTypingIsAnEdit) {
  const WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  const QString id = app.get(activeProfileProvider).profile().get()->id;
  // Written straight to the file and before the page is opened, since the editor has to meet the
  // bad content when it loads.
  replaceFile(app.get(profilePathResolverProvider).file(id), "not json");
  app.get(navigationProvider).go(Page::profileDetails, {{"id", id}});
  EXPECT_EQ(app.user().textOf("plainContent"), "");
  EXPECT_FALSE(app.user().waitFor("saveProfile").isEnabled());
  app.user().type("plainContent", "{}");
  EXPECT_TRUE(app.user().waitFor("saveProfile").isEnabled());
}

// The active profile's page, with its first outbound open.
struct ProfileEditing {
  // Connects first, so that a saved edit meets a running connection. The checks are EXPECT because
  // a constructor cannot use ASSERT, which returns from the function.
  explicit ProfileEditing(const WholeClient& client) : app(client) {
    EXPECT_TRUE(app.connect());
    profile = *app.get(activeProfileProvider).profile().get();
    app.get(navigationProvider).go(Page::profileDetails, {{"id", profile.id}});
    app.user().press("row:[config, outbounds, 0]");
    // The row of the tag exists only once the outbound is unfolded, so the tests can press its
    // fields from here on.
    app.user().waitFor("row:[config, outbounds, 0, tag]");
  }

  // Reads the file anew at each call, so it shows what has been saved and not what the editor
  // holds.
  QString stored() const {
    return QString::fromUtf8(readFile(app.get(profilePathResolverProvider).file(profile.id)));
  }
  Json firstOutbound() const { return parseJson(stored().toUtf8())["outbounds"][0]; }

  // Only a reference: the client has to be declared before this object and outlive it.
  const WholeClient& app;
  ProfileEntity profile;
};

TEST(SettingsJourney, AnOutboundEditedInTheTreeIsSavedAndUsed) {
  const WholeClient app;
  ProfileEditing editing(app);
  // A field in the tree is pressed by the text it shows, so the tag is taken from the stored
  // profile rather than written out here.
  const QString tag = toText(editing.firstOutbound()["tag"]);
  app.user().press(tag);
  app.user().type("jsonField", "edited-node");
  app.user().key(Qt::Key_Return);
  // The client may apply the edit by a restart or by a fresh start, so the two are counted
  // together, and before the save.
  const qsizetype before = restarts(app) + app->core.journal("Start").size();
  app.user().press("saveProfile");
  EXPECT_TRUE(app.user().comesToSee("Profile saved successfully"));
  EXPECT_EQ(editing.firstOutbound()["tag"], "edited-node");
  ASSERT_TRUE(eventually([&] { return restarts(app) + app->core.journal("Start").size() > before; }));
  const QList<Json> runs = app->core.journal("Restart") + app->core.journal("Start");
  const auto usesEdit = [](const Json& run) {
    // contains() goes first because a const Json must not be indexed with a key that it lacks. The
    // file is read when the check runs, not when the core was called.
    return run.contains("configPath") && readFile(toText(run["configPath"])).contains("edited-node");
  };
  EXPECT_TRUE(std::ranges::any_of(runs, usesEdit));
}

TEST(SettingsJourney, AnEditThatTheCoreRefusesLeavesTheOldProfileWorking) {
  const WholeClient app;
  ProfileEditing editing(app);
  const QString before = editing.stored();
  app.user().press(toText(editing.firstOutbound()["tag"]));
  app.user().type("jsonField", "refused-node");
  app.user().key(Qt::Key_Return);
  // Set up only now, because connecting may need the core to parse the profile as well. The
  // refusal must hit the save alone.
  app->core.refuse("Parse", MessageType::errorParsingConfig, "bad outbound");
  app.user().press("saveProfile");
  EXPECT_TRUE(app.user().comesToSee("Failed to update profile"));
  EXPECT_EQ(editing.stored(), before);
  EXPECT_TRUE(app.get(connectionNotifierProvider).is(ConnectionStatus::Kind::connected));
}

TEST(SettingsJourney, OpeningAndLeavingAFieldChangesNoValue) {
  const WholeClient app;
  ProfileEditing editing(app);
  const QString before = editing.stored();
  // The port is a number that passes through a text field. If it came back as a string, or as
  // anything else that differs, the page would count it as an edit and enable the save button.
  app.user().press(QString::number(editing.firstOutbound()["server_port"].get<int>()));
  app.user().key(Qt::Key_Return);
  app.user().press("row:[config, outbounds, 0, tag]");
  app->clock.advance(1s);
  settleViews();
  EXPECT_FALSE(app.user().waitFor("saveProfile").isEnabled());
  EXPECT_EQ(editing.stored(), before);
}

}  // namespace
}  // namespace vesk
