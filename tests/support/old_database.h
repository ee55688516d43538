// Database files as earlier versions of the client left them, each with the profiles "a" (active) and "b".
#pragma once

#include "base/text.h"
#include "core/db/sql_connection.h"

namespace vesk {

// Expects a file without these tables, since CREATE TABLE fails on one that exists. Each version
// adds to the last: `type` from 2, the geo table from 3, `test_url` from 4. Version 3 thus has the
// first two but no `test_url`.
inline void writeOldDatabase(const QString& path, int version) {
  SqlConnection sql(path);
  sql.query(concat("CREATE TABLE profile_entries (id TEXT NOT NULL PRIMARY KEY, ",
                   version >= 2 ? "type TEXT NOT NULL DEFAULT 'remote', " : "",
                   "active INTEGER NOT NULL, name TEXT NOT NULL, url TEXT, last_update TEXT NOT NULL, "
                   "update_interval INTEGER, upload INTEGER, download INTEGER, total INTEGER, expire TEXT, "
                   "web_page_url TEXT, support_url TEXT",
                   version >= 4 ? ", test_url TEXT DEFAULT 'kept')" : ")"));
  if (version >= 3) sql.query("CREATE TABLE geo_asset_entries (id TEXT NOT NULL PRIMARY KEY)");
  // The columns are named, so one statement suits every version, and `type` and `test_url` take
  // their defaults where they exist. The total of 5000000000 does not fit in 32 bits, and the two
  // dates differ in precision and in having an offset.
  sql.query(
      "INSERT INTO profile_entries (id, active, name, url, last_update, update_interval, total) VALUES "
      "('a', 1, '工作', 'https://a.example/sub', '2024-05-06T07:08:09.123456 +03:30', 3600, 5000000000), "
      "('b', 0, 'Spare', 'https://b.example/sub', '2024-05-06T07:08:09.000', NULL, NULL)");
  sql.query(concat("PRAGMA user_version = ", version));
}

}  // namespace vesk
