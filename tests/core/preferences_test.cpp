/*
 * Follows preference values from typed notifiers through the store to its file and back, and
 * checks the parts that lean on them: the provider log, the migration of old forms and the gate
 * for reminders. A TestContainer supplies the store and the providers. Where saving matters, a
 * test reads the file itself or opens a second container on the same folder.
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include "base/files.h"
#include "core/analytics/provider_log_observer.h"
#include "core/notification/nag_gate.h"
#include "core/preferences/general_preferences.h"
#include "core/preferences/preferences_migration.h"
#include "support/log_capture.h"
#include "support/test_container.h"

namespace vesk {
namespace {

// Writes raw JSON past the typed preferences, so that a test can plant values of a wrong type or
// an old form.
void fill(PreferenceStore& store, const Json& values) {
  for (const auto& entry : values.items())
    await(store.set(QString::fromStdString(entry.key()), entry.value()));
}

TEST(PreferenceStore, KeepsTypesApartAndSavesWhatNobodyWaitedFor) {
  const TestFolder folder = makeTestFolder();
  {
    TestContainer first(folder);
    await(first.preferences().setInt("real", 1));
    // Replaces the stored integer by a real number. 1.0 has to stay a real in the file, or the
    // second container would read it as an integer.
    first.preferences().setDouble("real", 1.0);
    // Nobody awaits this write or the one before it; both must be on disk once the first container
    // is gone.
    first.preferences().setInt("whole", 1);
  }
  TestContainer second(folder);
  EXPECT_EQ(second.preferences().getDouble("real"), 1.0);
  EXPECT_EQ(second.preferences().getInt("whole"), 1);
  EXPECT_THROW(second.preferences().getInt("real"), FormatError);
  EXPECT_THROW(second.preferences().getDouble("whole"), FormatError);
}

TEST(Preference, AFailedWriteChangesNeitherStoreNorValue) {
  TestContainer container;
  auto& silent = container.get(Preferences::silentStart);
  auto& debug = container.get(debugModeNotifierProvider);
  // Without its folder the store cannot save, so both updates below fail.
  container.directories.baseDir.removeRecursively();

  // The failure does not throw here: the value simply stays false. The debug notifier reports it
  // by returning false, yet keeps the new value in memory.
  await(silent.update(true));
  EXPECT_FALSE(await(debug.update(true)));

  EXPECT_FALSE(silent.get());
  EXPECT_TRUE(debug.get()) << "debug mode is not rolled back";
  EXPECT_TRUE(container.preferences().keys().isEmpty());
}

TEST(Preference, UnusableStoredValuesReadAsTheDefault) {
  TestContainer container;
  // Most rows are unusable: a text for a bool, an unknown action, a size without its height, a
  // whole number where a real is kept. Two are still read: the position uses its first two numbers
  // and ignores the third, and "a;;b" keeps its empty middle entry.
  fill(container.preferences(), {{"auto_check_ip", "no"},
                                 {"action_at_close", "Exit"},
                                 {"window_size", "1280.0"},
                                 {"window_position", "-8.5,20.0,3"},
                                 {"auto_apps_selection_update_interval", 3},
                                 {"auto_apps_selection_region", ""},
                                 {"per_app_proxy_exclude_list", ""},
                                 {"per_app_proxy_include_list", "a;;b"}});
  // Starts after the values are planted, so it catches what the reads below report.
  const LogCapture log;

  EXPECT_TRUE(container.get(Preferences::autoCheckIp).get());
  EXPECT_EQ(container.get(Preferences::actionAtClose).get(), ActionsAtClosing::hide);
  EXPECT_EQ(container.get(Preferences::windowSize).get(), QSizeF(980, 660));
  EXPECT_EQ(container.get(Preferences::windowPosition).get(), QPointF(-8.5, 20));
  EXPECT_EQ(container.get(Preferences::autoAppsSelectionUpdateInterval).get(), 1.0);
  EXPECT_EQ(container.get(Preferences::autoAppsSelectionRegion).get(), std::nullopt);
  EXPECT_EQ(container.get(Preferences::excludeApps).get(), QStringList());
  EXPECT_EQ(container.get(Preferences::includeApps).get(), (QStringList{"a", "", "b"}));
  EXPECT_TRUE(log.text.contains("error getting preference[auto_check_ip]")) << log.text;
}

TEST(Preference, AListOfTextsIsStoredAsOneText) {
  using Tags = QList<int>;
  // mapTo yields a list of texts, which the store joins with semicolons: {1, 22} becomes "1;22".
  // mapFrom returns only the length of the stored text, so a value that was read back could be
  // told from one that was held.
  const Preference<Tags> tags{.name = "tags",
                              .mapFrom = [](const Json& stored) { return Tags{int(toText(stored).size())}; },
                              .mapTo = [](const Tags& numbers) -> Json {
                                // A list holding 0 stands for a mapping that yields numbers, a
                                // form the store refuses.
                                if (numbers.contains(0)) return Json::array({1, 2});
                                QStringList texts;
                                for (const int number : numbers) texts << QString::number(number);
                                return texts;
                              }};
  TestContainer container;
  auto& excluded = container.get(Preferences::excludeApps);
  auto& mapped = container.get(tags);

  await(mapped.update({1, 22}));
  EXPECT_EQ(container.preferences().get("tags"), "1;22");
  await(mapped.update({}));
  EXPECT_EQ(container.preferences().get("tags"), "");
  await(mapped.update({0}));
  EXPECT_EQ(container.preferences().get("tags"), "") << "a list of numbers is no stored form";
  // The refused update leaves the held list empty. Reading the stored "" again would have given
  // {0}, its length.
  EXPECT_EQ(mapped.get(), Tags{});

  await(excluded.update({"a", "b"}));
  EXPECT_EQ(container.preferences().get("per_app_proxy_exclude_list"), "a;b");
  await(excluded.update({}));
  EXPECT_EQ(container.preferences().get("per_app_proxy_exclude_list"), "");
  // An empty text must read back as no entries, not as one empty entry.
  EXPECT_EQ(container.get(Preferences::excludeApps).entry().read(), QStringList());
}

TEST(Preference, ValidatesWritesRedactsSecretsAndResets) {
  // More than 6 characters are needed: "s3cret-token" has 12 and passes, "s3cret" has 6 and is
  // refused. The default "none" is shorter still, yet a reset returns to it.
  const Preference<QString> token{.name = "vesk_token",
                                  .defaultValue = "none",
                                  .validator = [](const QString& text) { return text.size() > 6; }};
  TestContainer container;
  const LogCapture log;
  auto& notifier = container.get(token);
  int runs = 0;
  // Reading the notifier inside the callback ties the watcher to it. The value is never empty
  // here, so every run adds one.
  watch(container, [&] { runs += !notifier.get().isEmpty(); });

  await(notifier.update("s3cret-token"));
  await(notifier.update("s3cret"));
  EXPECT_EQ(notifier.get(), "s3cret-token");
  EXPECT_EQ(container.preferences().getString("vesk_token"), "s3cret-token");
  // Both the accepted and the refused value begin with this text, so one search covers them.
  EXPECT_FALSE(log.text.contains("s3cret")) << log.text;

  await(notifier.reset());
  await(notifier.reset());
  EXPECT_EQ(notifier.get(), "none");
  EXPECT_FALSE(container.preferences().containsKey("vesk_token"));
  // First run, accepted update and two resets make 4; the refused update adds none.
  EXPECT_EQ(runs, 4) << "a reset tells its watchers even when nothing changed";
}

TEST(ProviderLogObserver, TellsWhatEachProviderHoldsAndHidesSecrets) {
  // Qt takes the message handler as a plain function pointer, so the lambda cannot capture; a
  // static list is within its reach without that.
  static QStringList lines;
  static const Preference<QString> token{"vesk_token", "s3cret-token"};
  QLoggingCategory::setFilterRules("vesk.providers.debug=true");
  const QtMessageHandler before =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& line) {
        if (QLatin1String(context.category) == QLatin1String("vesk.providers")) lines << line;
      });
  {
    // The container must end inside this block, while the handler is still installed, or the line
    // about disposal would be missed.
    TestContainer container;
    container.setObserver(std::make_unique<ProviderLogObserver>());
    await(container.get(Preferences::silentStart).update(true));
    container.get(token);
    container.get(nagGateProvider);
  }
  // The handler and the filter rules hold for the whole process, so both are put back for the
  // tests that follow.
  qInstallMessageHandler(before);
  QLoggingCategory::setFilterRules({});

  for (const char* line :
       {"didAddProvider : silent_start : false", "didUpdateProvider : silent_start : false -> true",
        "didAddProvider : vesk_token : <redacted>", "didAddProvider : nagGateProvider : NagGate",
        "didDisposeProvider : nagGateProvider"}) {
    EXPECT_TRUE(lines.contains(line)) << line << " is not in\n" << lines.join('\n');
  }
  EXPECT_FALSE(lines.join('\n').contains("s3cret"));
}

TEST(PreferencesMigration, RewritesOldForms) {
  // Each row gives the stored form before and after, with the keys of the result in alphabetical
  // order because it is compared as text. A store already at version 1 skips the first step, so
  // its "tun" stays. For region "cn" a missing or former DNS address becomes the new one, while
  // the user's own "mine" is kept; region "ir" keeps even the former one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"service-mode":"tun","ipv6-mode":"prefer"})",
       R"({"ipv6-mode":"prefer_ipv6","service-mode":"vpn"})"},
      {R"({"service-mode":"gvisor","ipv6-mode":"ipv6Only"})",
       R"({"ipv6-mode":"ipv4_only","service-mode":"system-proxy"})"},
      {R"({"ipv6-mode":"prefer_ipv6","direct-domain-dns-strategy":"prefer_ipv6"})",
       R"({"direct-dns-domain-strategy":"prefer_ipv6","ipv6-mode":"prefer_ipv6"})"},
      {R"({"remote-domain-dns-strategy":"preferIpv4","direct-domain-dns-strategy":"auto"})",
       R"({"direct-dns-domain-strategy":"","remote-dns-domain-strategy":"prefer_ipv4"})"},
      {R"({"localDns-port":6450,"enable-tun":true})", R"({"direct-port":6450})"},
      {R"({"preferences_version":1,"service-mode":"tun"})", R"({"service-mode":"tun"})"},
      {R"({"region":"cn"})", R"({"direct-dns-address":"new","region":"cn"})"},
      {R"({"region":"cn","direct-dns-address":"old"})", R"({"direct-dns-address":"new","region":"cn"})"},
      {R"({"region":"cn","direct-dns-address":"mine"})", R"({"direct-dns-address":"mine","region":"cn"})"},
      {R"({"region":"ir","direct-dns-address":"old"})", R"({"direct-dns-address":"old","region":"ir"})"},
  };
  for (const auto& [before, after] : cases) {
    TestContainer container;
    // The migration takes these addresses from the deployment, so they are set before it runs.
    container.deployment.directDnsAddress = "new";
    container.deployment.formerDirectDnsAddresses = {"old"};
    fill(container.preferences(), parseJson(before));

    await(PreferencesMigration::migrate(container));

    // Reading the file rather than the store shows that the result was saved.
    Json stored = parseJson(readFile(container.path(PreferenceStore::kFileName)));
    EXPECT_EQ(stored["preferences_version"], 2);
    // Each case ends at version 2, so the table leaves the field out.
    stored.erase("preferences_version");
    EXPECT_EQ(toText(stored), after);
  }
}

TEST(NagGate, GrantsOneOptionalReminderAndEveryEssentialOne) {
  NagGate gate;
  // The first optional claim takes the only place, and its name keeps it: "update" is turned away
  // unless essential, while "bind_email" may claim again, even after an essential reminder was
  // granted.
  EXPECT_TRUE(gate.claim("bind_email"));
  EXPECT_FALSE(gate.claim("update"));
  EXPECT_TRUE(gate.claim("update", NagKind::essential));
  EXPECT_TRUE(gate.claim("bind_email"));
}

}  // namespace
}  // namespace vesk
