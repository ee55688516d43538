/*
 * Follows an update from the version check to the start of the installer, with launchers that only
 * record or hold the start, so no installer is run. The UpdateJourney tests call the update
 * service directly: it downloads from one mirror after another, checks the signed manifest and the
 * file, hands the file to the launcher and reports an outcome. The UpdatePromptJourney tests go
 * through the dialog in a whole client and check when it appears and what its buttons do. Both
 * groups control what is on offer through the release published in the sandbox service.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/app_update/notifier/app_update_notifier.h"
#include "features/app_update/widget/update_dialog.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"
#include "platform/installer_launcher.h"
#include "platform/system_proxy.h"
#include "support/event_details.h"
#include "support/fake_host.h"
#include "support/linux/service_fixture.h"
#include "support/log_capture.h"
#include "support/plain_http_server.h"
#include "support/whole_client.h"
#include "ui/view/element.h"

namespace vesk {
namespace {

using Outcome = WindowsUpdateOutcome;

// Set the answer before starting an update, because it is handed out as soon as the installer is
// started. The variables are filled only by startScript, so an empty map shows that the script was
// never used.
struct RecordingLauncher : InstallerLauncher {
  bool canInstall() const override { return true; }
  Task<InstallerStart> startInstaller(QString path, QString) override {
    // Keeps the file's content rather than its path, so a test can compare exactly which bytes
    // were handed over.
    started.append(readFile(path));
    return readyTask(answer);
  }
  bool startScript(const QString&, const QMap<QString, QString>& given) override {
    variables = given;
    return true;
  }

  // The process number comes back in VESK_UPD_PID when the start succeeds.
  InstallerStart answer{InstallerStart::Outcome::started, 4242};
  QByteArrayList started;
  QMap<QString, QString> variables;
};

// Holds the installer's start as the elevation prompt would.
struct HeldLauncher : InstallerLauncher {
  bool canInstall() const override { return true; }
  Task<InstallerStart> startInstaller(QString, QString) override { return prompt.task(); }
  bool startScript(const QString&, const QMap<QString, QString>&) override { return false; }

  // Until a test completes this, the update stays at the launching step.
  Completer<InstallerStart> prompt;
};

struct UpdateJourney : ServiceFixture {
  // The overrides are put in place before a test asks for the update service, which depends on
  // them.
  UpdateJourney() {
    client->override(installerLauncherProvider, launcher);
    client->override(hostProvider, host);
    service.state()->publishRelease("1.6.47");
    // A copy, because tests publish other releases over this one and need the properly signed one
    // back.
    good = *service.state()->release;
  }

  // Without a url the installer comes from the service's own /vesk-latest.exe; a given url is
  // tried before it.
  Task<Outcome> startUpdate(const QString& url = {}) {
    return get(windowsUpdateServiceProvider).downloadAndInstall("1.6.47", url, {});
  }
  QString inFolder(const QString& name) const {
    return client->directories.tempDir.filePath("vesk_update/" + name);
  }

  std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  sandbox::Release good;
};

TEST_F(UpdateJourney, ACutTransferResumesOnAnotherMirrorAndIsHandedOver) {
  PlainHttpServer flaky;
  const QByteArray whole = PlainHttpServer::answer(200, good.installer);
  // The cut falls after 3,000,000 bytes of the whole answer, headers included, so slightly less of
  // the installer arrives. With 80 bytes of headers the next request would start at 2999920, hence
  // the prefix 29999 in the range checks below.
  flaky.answers = {PlainHttpServer::answer(404), whole.left(3'000'000), PlainHttpServer::answer(416)};
  const WinProxyState proxy{1, "127.0.0.1:12334", "http://pac.corp.example"};
  get(systemProxySettingsProvider).write(proxy);
  const LogCapture log;

  EXPECT_EQ(await(startUpdate(flaky.url("/setup.exe"))), Outcome::installed);

  EXPECT_TRUE(launcher->started == QByteArrayList{good.installer});
  EXPECT_TRUE(flaky.requests.last().contains("range: bytes=29999")) << flaky.requests.last().toStdString();
  EXPECT_TRUE(service.journal("/vesk-latest.exe").value(0).headers["range"].startsWith("bytes=29999"));
  // Two requests asked for a range, the last one to the flaky server and the one to the mirror,
  // which gives resumed=2.
  EXPECT_TRUE(log.text.contains("attempts=3 resumed=2 verified=true")) << log.text;
  EXPECT_EQ(launcher->variables["VESK_UPD_PID"], "4242");
  // The manual proxy is switched off and its server removed before the client goes, while the
  // address of the automatic configuration is kept.
  EXPECT_EQ(get(systemProxySettingsProvider).read(), (WinProxyState{0, std::nullopt, proxy.autoConfigUrl}));
  // The client outlives the handover for a moment and closes only as the clock moves on.
  EXPECT_FALSE(host->destroyed);
  client->clock.advance(600ms);
  EXPECT_TRUE(host->destroyed);
}

TEST_F(UpdateJourney, NothingStartsThatTheOperatorDidNotSign) {
  QByteArray flipped = good.installer;
  // One byte changes and the length stays, so the size still matches and only the hash can tell.
  flipped[5'000'000] = 1;
  sandbox::ServiceState forger;
  forger.publishRelease("1.6.47", "MZ evil");
  // This release is genuine but older than the 1.6.47 that startUpdate asks for, so a valid
  // signature alone must not be enough.
  service.state()->publishRelease("1.6.45");
  const sandbox::Release older = *service.state()->release;
  // Each entry spoils one thing and names the reason expected in the log. Editing the size inside
  // the manifest breaks its signature, whereas an installer one byte short of the signed size
  // fails as a download.
  const std::pair<sandbox::Release, const char*> cases[] = {
      {*forger.release, "manifest_sig_invalid"},
      {{good.installer, QByteArray(good.manifest).replace("size=1", "size=2")}, "manifest_sig_invalid"},
      {{good.installer.chopped(1), good.manifest}, "download_failed"},
      {{flipped, good.manifest}, "sha_mismatch"},
      {{good.installer, "<html>"}, "missing_sha256"},
      {older, "missing_sha256"},
  };
  for (const auto& [release, reason] : cases) {
    service.state()->release = release;
    // Empties the download folder, so that a file left by one case cannot be reused or resumed in
    // the next.
    QDir(inFolder("")).removeRecursively();
    const LogCapture log;
    EXPECT_EQ(await(startUpdate()), Outcome::fallbackToBrowser);
    EXPECT_TRUE(log.text.contains(concat("reason=", reason))) << log.text;
  }

  service.state()->release = good;
  // With no key to check against, the update gives up before downloading, as the unchanged count
  // shows.
  client->deployment.releaseKeys.clear();
  const qsizetype downloads = service.journal("/vesk-latest.exe").size();
  EXPECT_EQ(await(startUpdate()), Outcome::fallbackToBrowser);
  EXPECT_EQ(service.journal("/vesk-latest.exe").size(), downloads);
  EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(UpdateJourney, AVerifiedInstallerIsReusedUnlessItWasAltered) {
  launcher->answer = {InstallerStart::Outcome::refused};
  EXPECT_EQ(await(startUpdate()), Outcome::cancelled);
  EXPECT_EQ(await(startUpdate()), Outcome::cancelled);
  // The refused start left the verified file in place, so the second attempt needed no download. A
  // refusal is also final for that attempt: the script is not tried after it.
  EXPECT_EQ(service.journal("/vesk-latest.exe").size(), 1);
  EXPECT_TRUE(launcher->variables.isEmpty());

  // Four bytes are replaced by four, so the length is unchanged and the file has to be hashed
  // again to be caught.
  replaceFile(inFolder("vesk-update-1.6.47.exe"), QByteArray(good.installer).replace(2, 4, "evil"));
  EXPECT_EQ(await(startUpdate()), Outcome::fallbackToBrowser);
  // Still the two starts from before; the altered file was not handed over.
  EXPECT_EQ(launcher->started.size(), 2);
  EXPECT_FALSE(QFile::exists(inFolder("vesk-update-1.6.47.exe")));
}

TEST_F(UpdateJourney, WhenTheDirectStartFailsTheScriptIsFollowed) {
  launcher->answer = {};
  // Not awaited yet, because the update ends only when the status file says so, and the test has
  // to write that file first.
  const auto update = startUpdate();
  ASSERT_TRUE(eventually([&] { return !launcher->variables.isEmpty(); }));
  EXPECT_EQ(launcher->variables["VESK_UPD_PID"], "");

  // The byte order mark and the line ending must not confuse the reader, and booting means keep
  // waiting. The literal is split because the b of booting is a hex digit and would otherwise be
  // read as part of the \xBF escape.
  replaceFile(launcher->variables["VESK_UPD_STATUS_FILE"],
              "\xEF\xBB\xBF"
              "booting\r\n");
  client->clock.advance(20s);
  EXPECT_FALSE(update.isDone());
  replaceFile(launcher->variables["VESK_UPD_STATUS_FILE"], "started:7");
  client->clock.advance(200ms);
  EXPECT_EQ(await(update), Outcome::installed);
}

TEST_F(UpdateJourney, TheCheckTellsNewerIgnoredAndUnreadableVersionsApart) {
  using enum AppUpdateState::Kind;
  const auto check = [&] { return run(get(appUpdateNotifierProvider).check()).kind; };
  EXPECT_EQ(check(), available);
  preferences().setString("ignored_release_version", "1.6.47");
  EXPECT_EQ(check(), ignored);
  // 1.6.46 is the version the client itself runs, so it is not newer. Text that cannot be read as
  // a version is an error and must not pass for being up to date.
  for (const auto& [version, kind] : {std::pair{"1.6.46", notAvailable}, {"v2", error}, {"", error}}) {
    service.state()->latestVersion = version;
    EXPECT_EQ(check(), kind) << version;
  }
  ASSERT_TRUE(runUntil([&] { return events("update_check_fail").size() == 1; }));
  EXPECT_EQ(events("update_check_fail")[0]["detail"]["stage"], "unparsable");
}

TEST(UpdatePromptJourney, AForcedUpdateCannotBePutOffAndFallsBackToTheBrowser) {
  WholeClient app;
  promptIfNewer(app.root().window(), app, {{"latest_version", "1.6.47"}, {"force_update", true}});
  ASSERT_TRUE(app.user().comesToSee("v1.6.47"));
  EXPECT_FALSE(app.user().find("Later"));
  // Escape must have no effect: had it closed the dialog, the press on updateNow below would find
  // no button.
  app.user().key(Qt::Key_Escape);

  app.user().press("updateNow");
  ASSERT_TRUE(eventually([&] { return !app->urls.opened.isEmpty(); }));
  // The installer cannot be started from here, so the first mirror is opened in the browser, and
  // the button then returns to its first label.
  EXPECT_EQ(app->urls.opened, QStringList{app->deployment.installerMirrors.first()});
  EXPECT_TRUE(app.user().comesToSee("Update Now"));

  const auto prompts = [&] {
    QList<Json> details;
    for (const Json& event : app.service->state()->clientEvents) {
      if (field(event, "event") == "update_prompt") details.append(field(event, "detail"));
    }
    return details;
  };
  // The events reach the service some time after the actions that cause them, so they are waited
  // for before their details are checked.
  ASSERT_TRUE(eventually([&] { return prompts().size() == 2; }));
  for (const Json& detail : prompts()) EXPECT_TRUE(keepsDetailOrder("update_prompt", detail));
}

TEST(UpdatePromptJourney, TheButtonTellsHowFarTheInstallationHasCome) {
  const auto launcher = std::make_shared<HeldLauncher>();
  WholeClient app({.prepare = [&](ClientRun& run) { run.override(installerLauncherProvider, launcher); }});
  app.service->state()->publishRelease("1.6.47");
  showUpdateDialog(app, {.latestVersion = "1.6.47"});

  // The label is there for a screen reader even while it is not drawn.
  const auto buttonShows = [&](const QString& label) {
    for (const Element* part : app.user().waitFor("updateNow").findChildren<Element*>()) {
      if (part->ownText() == label) return part->inheritedOpacity() > 0;
    }
    return false;
  };

  app.user().press("updateNow");
  ASSERT_TRUE(eventually([&] { return buttonShows("Launching installer…"); }));
  // A refused elevation leaves the dialog open and ready for another try.
  launcher->prompt.complete(InstallerStart{InstallerStart::Outcome::refused});
  EXPECT_TRUE(eventually([&] { return buttonShows("Update Now"); }));
  EXPECT_TRUE(app.user().find("Later"));
}

TEST(UpdatePromptJourney, TheGateOffersANewerVersion) {
  WholeClient app;
  // With the appcast failing, the prompt can come only from the check made at the gate.
  app.service->script({.path = "/appcast.xml", .response = sandbox::detailResponse(404, "Not Found")});
  app.service->state()->publishRelease("1.6.47");
  await(app.get(sessionProvider).logout(false));
  app.get(accountEventsProvider).notifyAccountChanged();

  EXPECT_TRUE(app.user().comesToSee("v1.6.47"));
  EXPECT_TRUE(app.user().find("Later"));
}

TEST(UpdatePromptJourney, TheAppcastPromptsAtTheStartAndThenRests) {
  WholeClient app;
  app.service->state()->publishRelease("1.7.0");
  // An empty answer names no version, which leaves the appcast as the one source of a prompt. Both
  // answers are set before the restart because the prompt comes at the start.
  app.service->script({.path = "/api/app/version", .response = sandbox::jsonResponse(Json::object())});
  app.restart();
  ASSERT_TRUE(app.user().comesToSee("Connects faster"));
  app.user().press("Later");

  app.restart();
  // The check has to be finished before its absence is asserted; otherwise the test could pass
  // just by looking too early.
  await(promptFromAppcast(app));
  EXPECT_FALSE(app.user().sees("v1.7.0"));
}

}  // namespace
}  // namespace vesk
