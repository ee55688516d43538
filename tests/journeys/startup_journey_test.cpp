/*
 * Runs the client's bootstrap in a temporary folder with a fake host and a sandboxed core. A test
 * first writes the files an earlier run might have left, then awaits lazyBootstrap, and then looks
 * at the host's window, the preferences and the log. Reading the log ends the client, so it has to
 * come after the checks that still use the client.
 */
#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "base/files.h"
#include "core/db/db.h"
#include "core/db/profile_entries.h"
#include "core/localization/translations.h"
#include "core/utils/region_detector.h"
#include "support/fake_system.h"
#include "support/old_database.h"
#include "support/read_only_folder.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

struct StartupJourney : testing::Test {
  StartupJourney() { client->clock.letRun(); }

  // Call this before lazyBootstrap, which opens the store and reads the file.
  void storePreferences(const QByteArray& json) {
    replaceFile(client->path(PreferenceStore::kFileName), json);
  }

  QString logAfterExit() {
    // The path is taken first because the client is gone after the reset. Destroying it closes the
    // log, so the text read is complete.
    const QString path = client->path("app.log");
    client.reset();
    return readFile(path);
  }

  TestFolder folder = makeTestFolder();
  // Members are built in the order they are declared: the client needs the folder, and the host
  // and core need the client. The store starts closed, so that a test can still put a preference
  // file in place.
  std::optional<TestContainer> client{std::in_place, folder, TestContainer::Store::closed};
  std::shared_ptr<FakeHost> host = FakeSystem(*client).host;
  SandboxCore core{*client};
};

TEST_F(StartupJourney, AFirstStartLogsItsStepsInOrder) {
  // Leftover text from an earlier run, which the new log must replace and not append to.
  replaceFile(client->path("app.log"), "the last run\n");
  // A number where this field does not accept one is logged as an error, and the start goes on.
  client->deployment = Deployment::parse(R"({"telegramHosts":7})");
  await(lazyBootstrap(*client));

  EXPECT_TRUE(host->root && host->window.get().visible && !host->forceShowArmed);
  EXPECT_EQ(client->preferences().getBool("intro_completed"), true);
  const QString log = logAfterExit();
  qsizetype at = 0;
  for (const char* line :
       {"[E] bootstrap: deployment.json: \"telegramHosts\"", "[I] bootstrap: initializing [app info]",
        "[D] bootstrap: [app info] initialized in", "initializing [preferences]", "initializing [analytics]",
        "initializing [preferences migration]", "initializing [window controller]", "silent start [Disabled]",
        "showing app window on start", "initializing [translations]", "initializing [logger controller]",
        "Vesk v1.6.46 (10646) [prod]", "bootstrap took ["}) {
    // Each search begins at the previous hit, so a line that appears only earlier gives -1 and
    // fails just like a missing one.
    at = log.indexOf(line, at);
    ASSERT_GE(at, 0) << line << " is missing or early in\n" << log;
  }
  EXPECT_FALSE(log.contains("the last run") || log.contains("[logger controller] initialized")) << log;
}

TEST_F(StartupJourney, AFirstStartDetectsTheRegionAndSetsTheCoreUp) {
  storePreferences(R"({"direct-dns-address":"udp://192.0.2.1"})");
  // 210 minutes is UTC+3:30, which together with the zone name leads to the region ir.
  client->overrideValue(regionDetectorProvider, {.offsetMinutes = 210, .zoneName = "Asia/Tehran"});
  await(lazyBootstrap(*client));

  EXPECT_EQ(client->preferences().getString("region"), "ir");
  EXPECT_EQ(client->preferences().getBool("region_auto_detected"), true);
  // The address stored above is gone after the start that set the region.
  EXPECT_FALSE(client->preferences().containsKey("direct-dns-address"));
  EXPECT_TRUE(QFile::exists(client->path("box.log")));
  EXPECT_TRUE(core.sees("CoreInfoListener"));
  const QString log = logAfterExit();
  EXPECT_TRUE(log.contains("[I] bootstrap: region auto-detected → ir\n")) << log;
}

TEST_F(StartupJourney, OldDataComesOutMigrated) {
  // Each old entry has its counterpart below: systemProxy becomes system-proxy, and the port under
  // localDns-port moves to direct-port with its value 6450.
  storePreferences(
      R"({"service-mode":"systemProxy","localDns-port":6450,"locale":"zh-TW","silent_start":true})");
  writeOldDatabase(client->path("db.sqlite"), 1);
  await(lazyBootstrap(*client));

  EXPECT_EQ(client->preferences().getString("service-mode"), "system-proxy");
  EXPECT_EQ(client->preferences().getInt("direct-port"), 6450);
  EXPECT_EQ(t().locale(), AppLocale::zhTw);
  EXPECT_FALSE(host->window.get().visible || host->forceShowArmed) << "a silent start stays hidden";
  const auto active = await(client->get(dbProvider).read([](SqlConnection& sql) {
    return ProfileEntriesTable::select(sql, "WHERE active");
  }));
  // Stops the test here if no row came back, since the next line reads the first one.
  ASSERT_EQ(active.size(), 1);
  EXPECT_EQ(active[0].name, "工作");
}

TEST_F(StartupJourney, ASilentStartSaysSoAndThenStaysHidden) {
  storePreferences(R"({"silent_start":true})");
  await(lazyBootstrap(*client));

  EXPECT_FALSE(host->window.get().visible || host->forceShowArmed);
  const QString log = logAfterExit();
  const qsizetype said = log.indexOf("bootstrap: silent start [Enabled]");
  ASSERT_GE(said, 0) << log;
  // The start-up says so, and so does the window as it stays hidden.
  EXPECT_GT(log.indexOf("bootstrap: silent start, remain hidden accessible via tray"), said) << log;
  // A missing line gives -1, which is never greater than a found position, so this checks both
  // presence and order.
  EXPECT_GT(log.indexOf("WindowNotifier: silent start, remain hidden accessible via tray"), said) << log;
  EXPECT_FALSE(log.contains("showing app window on start")) << log;
}

TEST_F(StartupJourney, ADamagedPreferenceFileIsReplaced) {
  // The text breaks off inside the word true, so the file cannot be parsed and the wish for a
  // silent start is lost with it. That is why the window is visible below.
  storePreferences(R"({"silent_start":tr)");
  await(lazyBootstrap(*client));

  EXPECT_TRUE(host->root && host->window.get().visible);
  EXPECT_EQ(parseJson(readFile(client->path(PreferenceStore::kFileName)))["preferences_version"], 2);
}

TEST_F(StartupJourney, AFailedMigrationClearsThePreferences) {
  // Valid JSON this time, but the mode is a number where the migration needs text. The clearing
  // takes silent_start along, so the window is shown.
  storePreferences(R"({"service-mode":7,"silent_start":true})");
  await(lazyBootstrap(*client));

  EXPECT_TRUE(host->root && host->window.get().visible);
  EXPECT_FALSE(client->preferences().containsKey("service-mode"));
  EXPECT_TRUE(logAfterExit().contains("clearing preferences"));
}

TEST_F(StartupJourney, AReadOnlyFolderLeavesTheSplash) {
  // Held until the end of the test, so the folder is read-only for the whole bootstrap.
  const ReadOnlyFolder readOnly(client->directories.baseDir.path());
  EXPECT_THROW(await(lazyBootstrap(*client)), FileError);

  EXPECT_FALSE(host->root);
  // A completed start clears this flag, as the first test checks. Here bootstrap throws before
  // that, so the user is not left without a window.
  EXPECT_TRUE(host->forceShowArmed) << "the host still shows the window";
}

}  // namespace
}  // namespace vesk
