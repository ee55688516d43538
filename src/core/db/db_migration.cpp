#include "core/db/db_migration.h"

#include "base/text.h"

namespace vesk {
namespace {

// The columns of profile_entries since version 2.
constexpr const char* kProfileColumns = R"(
  id TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, active INTEGER NOT NULL CHECK (active IN (0, 1)),
  name TEXT NOT NULL, url TEXT NULL, last_update TEXT NOT NULL, update_interval INTEGER NULL,
  upload INTEGER NULL, download INTEGER NULL, total INTEGER NULL, expire TEXT NULL,
  web_page_url TEXT NULL, support_url TEXT NULL)";

constexpr const char* kCreateAppProxyEntries = R"(CREATE TABLE IF NOT EXISTS app_proxy_entries (
  mode TEXT NOT NULL, pkg_name TEXT NOT NULL, flags INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mode, pkg_name)))";

void addProfileColumn(SqlConnection& sql, const char* column) {
  if (sql.columnExists("profile_entries", column)) return;
  sql.query(concat("ALTER TABLE profile_entries ADD COLUMN ", column, " TEXT NULL"));
}

void createAll(SqlConnection& sql) {
  sql.query(concat("CREATE TABLE IF NOT EXISTS profile_entries (", kProfileColumns,
                   ", populated_headers TEXT NULL, profile_override TEXT NULL, user_override TEXT NULL)"));
  sql.query(kCreateAppProxyEntries);
}

void from1To2(SqlConnection& sql) {
  const QString copied =
      "id, active, name, url, last_update, update_interval, upload, download, total, expire, web_page_url, "
      "support_url";
  sql.query(concat("CREATE TABLE profile_entries_next (", kProfileColumns, ")"));
  sql.query(concat("INSERT INTO profile_entries_next (type, ", copied, ") SELECT 'remote', ", copied,
                   " FROM profile_entries"));
  sql.query("DROP TABLE profile_entries");
  sql.query("ALTER TABLE profile_entries_next RENAME TO profile_entries");
}

void from2To3(SqlConnection& sql) {
  sql.query(R"(CREATE TABLE IF NOT EXISTS geo_asset_entries (
    id TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, active INTEGER NOT NULL CHECK (active IN (0, 1)),
    name TEXT NOT NULL, provider_name TEXT NOT NULL, version TEXT NULL, last_check TEXT NULL,
    UNIQUE (name, provider_name)))");
}

void from3To4(SqlConnection& sql) {
  addProfileColumn(sql, "test_url");
}

// Earlier versions could be interrupted inside this step, so each part of it may already be done.
void from4To5(SqlConnection& sql) {
  sql.query("DROP TABLE IF EXISTS geo_asset_entries");
  if (!sql.columnExists("profile_entries", "profile_override")) {
    sql.query("ALTER TABLE profile_entries RENAME COLUMN test_url TO profile_override");
  }
  addProfileColumn(sql, "user_override");
  addProfileColumn(sql, "populated_headers");
  sql.query(kCreateAppProxyEntries);
}

constexpr std::array kSteps{from1To2, from2To3, from3To4, from4To5};
static_assert(std::ssize(kSteps) + 1 == kSchemaVersion);

// A step and its version are one transaction, so an interruption leaves a file that the next start can go on
// with.
void runStep(SqlConnection& sql, void (*step)(SqlConnection&), qint64 version) {
  sql.transaction([&] {
    step(sql);
    sql.query(concat("PRAGMA user_version = ", version));
  });
}

}  // namespace

void migrateDatabase(SqlConnection& sql) {
  const auto stored = sql.query("PRAGMA user_version").first().get<qint64>("user_version");
  if (stored < 0) throw ArgumentError(concat("Unknown migration from ", stored));
  if (stored == 0) return runStep(sql, createAll, kSchemaVersion);
  for (qint64 version = stored; version < kSchemaVersion; ++version)
    runStep(sql, kSteps[version - 1], version + 1);
}

}  // namespace vesk
