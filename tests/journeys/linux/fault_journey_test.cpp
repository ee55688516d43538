// The client's data through the faults of a real machine: a process killed in the middle of a write, and a
// disk that is full. The next start finds the old data or the new, never neither.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <random>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "core/db/db.h"
#include "core/db/db_migration.h"
#include "core/db/profile_entries.h"
#include "core/preferences/preference_file.h"
#include "support/old_database.h"
#include "support/test_container.h"

namespace vesk {
namespace {

using std::chrono::microseconds;

// The kill times are seeded, so that a failure comes back as it was.
constexpr unsigned kSeed = 16;

// Runs `writes` in a child process and kills it with SIGKILL after `delay`, or lets it finish first.
template <class Writes>
void killDuring(microseconds delay, Writes writes) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      writes();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the writes failed on their own";
}

// A generation's values: large enough that writing them takes a while.
PreferenceValues generation(int number) {
  return {{"generation", number}, {"node_filter", QString(20'000, QChar('a' + number % 26)).toStdString()}};
}

// The profiles as the next start reads them, upgrading the database first.
QList<ProfileEntry> profilesAtStart(const TestFolder& folder) {
  TestContainer next(folder);
  return await(next.get(dbProvider).read([](SqlConnection& sql) {
    return ProfileEntriesTable::select(sql, "ORDER BY id");
  }));
}

TEST(FaultJourney, AKilledPreferenceWriteLeavesTheOldValuesOrTheNew) {
  std::mt19937 times(kSeed);
  for (int round = 0; round < 20; ++round) {
    const TestFolder folder = makeTestFolder();
    const QString path = TestContainer(folder, TestContainer::Store::closed).path(PreferenceStore::kFileName);
    PreferenceFile::write(path, generation(0));

    // The child writes one generation after another until it dies.
    killDuring(microseconds(times() % 20'000), [&] {
      for (int number = 1;; ++number) PreferenceFile::write(path, generation(number));
    });

    TestContainer next(folder);
    const auto number = next.preferences().getInt("generation");
    SCOPED_TRACE(round);
    ASSERT_TRUE(number.has_value()) << "the store started empty";
    EXPECT_EQ(next.preferences().getString("node_filter"),
              jsonAs<QString>(generation(int(*number)).value("node_filter")));
  }
}

TEST(FaultJourney, AKilledProfileWriteLeavesTheOldProfilesOrTheNew) {
  std::mt19937 times(kSeed);
  for (int round = 0; round < 20; ++round) {
    const TestFolder folder = makeTestFolder();
    const QString database = TestContainer(folder, TestContainer::Store::closed).path("db.sqlite");
    const QString content = QFileInfo(database).dir().filePath("a.json");
    // An update renames both profiles in one transaction, then replaces the content.
    const auto update = [&](SqlConnection& sql, int number) {
      sql.transaction([&] {
        for (const char* id : {"a", "b"})
          ProfileEntriesTable::update(sql, {.name = concat(id, number)}, "id = ?", {id});
      });
      replaceFile(content, QByteArray::number(number).repeated(10'000));
    };
    writeOldDatabase(database, 1);
    {
      SqlConnection sql(database);
      migrateDatabase(sql);
      update(sql, 0);
    }

    // A connection is not to cross a fork: the child opens its own.
    killDuring(microseconds(times() % 20'000), [&] {
      SqlConnection sql(database);
      for (int number = 1;; ++number) update(sql, number);
    });

    const auto rows = profilesAtStart(folder);
    SCOPED_TRACE(round);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name.mid(1), rows[1].name.mid(1)) << "one transaction, whole or not at all";
    // The content is replaced after the transaction, so it may be one update behind.
    const int number = rows[0].name.mid(1).toInt();
    const QByteArray written = readFile(content);
    EXPECT_TRUE(written == QByteArray::number(number).repeated(10'000) ||
                written == QByteArray::number(number - 1).repeated(10'000))
        << "torn content: " << written.left(20).toStdString();
  }
}

TEST(FaultJourney, AKilledMigrationLeavesADatabaseThatTheNextStartUpgrades) {
  // Kills fall before, inside and after a migration as long as this machine takes for one now.
  QElapsedTimer watch;
  {
    const QTemporaryDir measured;
    writeOldDatabase(measured.filePath("db.sqlite"), 1);
    SqlConnection sql(measured.filePath("db.sqlite"));
    watch.start();
    migrateDatabase(sql);
  }
  const qint64 span = std::max<qint64>(watch.nsecsElapsed() / 1000 * 3 / 2, 1000);

  std::mt19937 times(kSeed);
  for (int round = 0; round < 20; ++round) {
    const TestFolder folder = makeTestFolder();
    const QString database = TestContainer(folder, TestContainer::Store::closed).path("db.sqlite");
    writeOldDatabase(database, 1);

    killDuring(microseconds(times() % span), [&] {
      SqlConnection sql(database);
      migrateDatabase(sql);
    });

    const auto rows = profilesAtStart(folder);
    SCOPED_TRACE(round);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, "工作");
    EXPECT_EQ(rows[1].name, "Spare");
  }
}

// Files may grow no further than `bytes` while it lives: the disk is full for this process.
class FullDisk {
public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit limit{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    m_signal = signal(SIGXFSZ, SIG_IGN);  // The write fails with EFBIG instead.
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    signal(SIGXFSZ, m_signal);
  }

private:
  rlimit m_before{};
  sighandler_t m_signal;
};

TEST(FaultJourney, AFullDiskFailsTheWriteAndLosesNothing) {
  const TestFolder folder = makeTestFolder();
  {
    TestContainer container(folder);
    await(container.preferences().setString("node_filter", "kept"));
    writeOldDatabase(container.path("db.sqlite"), 1);
    Db& db = container.get(dbProvider);
    await(db.read([](SqlConnection&) {}));

    const FullDisk full(64 * 1024);
    EXPECT_THROW(await(container.preferences().setString("node_filter", QString(100'000, 'x'))), FileError);
    EXPECT_EQ(container.preferences().getString("node_filter"), "kept") << "the change is taken back";
    EXPECT_THROW(await(db.write(DbTable::profileEntries,
                                [](SqlConnection& sql) {
                                  ProfileEntriesTable::update(sql, {.name = QString(100'000, 'x')},
                                                              "id = 'a'");
                                })),
                 DatabaseError);
  }
  EXPECT_EQ(TestContainer(folder).preferences().getString("node_filter"), "kept");
  const auto rows = profilesAtStart(folder);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].name, "工作");
}

}  // namespace
}  // namespace vesk
