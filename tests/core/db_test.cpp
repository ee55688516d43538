#include "core/db/db.h"

#include <gtest/gtest.h>

#include "core/db/profile_entries.h"
#include "support/old_database.h"
#include "support/test_container.h"

namespace vesk {
namespace {

QList<ProfileEntry> allProfiles(SqlConnection& sql) {
  return ProfileEntriesTable::select(sql, "ORDER BY id");
}

qint64 versionOf(const QString& path) {
  return SqlConnection(path).query("PRAGMA user_version").first().get<qint64>("user_version");
}

ProfileEntriesCompanion profile(const QString& id, const QString& name = "Name") {
  return {.id = id, .type = ProfileType::local, .active = false, .name = name, .lastUpdate = DateTime()};
}

TEST(Db, UpgradesEveryOldVersionWithItsRows) {
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    TestContainer container;
    writeOldDatabase(container.path("db.sqlite"), version);

    const auto rows = await(container.get(dbProvider).read(allProfiles));

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0],
              (ProfileEntry{.id = "a",
                            .type = ProfileType::remote,
                            .active = true,
                            .name = "工作",
                            .url = "https://a.example/sub",
                            .lastUpdate = *DateTime::parse("2024-05-06T03:38:09.123456Z"),
                            .updateInterval = 1h,
                            .total = 5'000'000'000,
                            .profileOverride = version == 4 ? std::optional("kept") : std::nullopt}));
    EXPECT_EQ(rows[1].lastUpdate.toIso(), "2024-05-06T07:08:09.000Z");
    SqlConnection sql(container.path("db.sqlite"));
    EXPECT_TRUE(sql.columnExists("profile_entries", "populated_headers"));
    EXPECT_TRUE(sql.columnExists("app_proxy_entries", "flags"));
    EXPECT_FALSE(sql.columnExists("geo_asset_entries", "id"));
    EXPECT_EQ(versionOf(container.path("db.sqlite")), 5);
  }
}

TEST(Db, AStepThatFailsHalfWayLeavesNoTraceAndRunsAgain) {
  TestContainer container;
  Db& db = container.get(dbProvider);
  writeOldDatabase(container.path("db.sqlite"), 3);
  SqlConnection other(container.path("db.sqlite"));
  other.query("CREATE INDEX app_proxy_entries ON profile_entries (name)");  // Takes the last table's name.

  EXPECT_THROW(await(db.read(allProfiles)), DatabaseError);
  EXPECT_EQ(versionOf(container.path("db.sqlite")), 4);
  EXPECT_TRUE(other.columnExists("profile_entries", "test_url"));

  other.query("DROP INDEX app_proxy_entries");
  EXPECT_EQ(await(db.read(allProfiles)).size(), 2);
}

TEST(Db, TimesKeepTheirMicrosecondsAndOffsets) {
  qputenv("TZ", "Asia/Tehran");
  const DateTime local(1'715'000'000'123'456us);
  EXPECT_EQ(SqlValue(local).as<QString>(), "2024-05-06T16:23:20.123456 +03:30");
  EXPECT_EQ(SqlValue(local).as<DateTime>().toIso(), local.toIso());
  EXPECT_EQ(SqlValue(local.toUtc()).as<DateTime>().toIso(), "2024-05-06T12:53:20.123456Z");
  EXPECT_EQ(SqlValue(Duration(90'700ms)).as<Duration>(), 90s);
  qunsetenv("TZ");
}

TEST(Db, WatchersSeeOnlyWhatWasCommitted) {
  TestContainer container;
  Db& db = container.get(dbProvider);
  QList<qsizetype> counts;
  db.watch(DbTable::profileEntries, allProfiles).listen(container, [&](const auto& rows) {
    counts.append(rows.size());
  });
  const auto insert = [&](const QList<ProfileEntriesCompanion>& entries) {
    await(db.write(DbTable::profileEntries, [entries](SqlConnection& sql) {
      for (const auto& entry : entries) ProfileEntriesTable::insert(sql, entry);
    }));
  };

  EXPECT_THROW(insert({profile("a"), profile("b", "")}), DatabaseError);
  EXPECT_THROW(insert({profile("a"), profile("a")}), DatabaseError);
  insert({profile("a"), profile("b")});

  ASSERT_TRUE(eventually([&] { return counts.size() == 2; }));
  EXPECT_EQ(counts, (QList<qsizetype>{0, 2}));
}

}  // namespace
}  // namespace vesk
