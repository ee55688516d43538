#include "core/db/db.h"

#include "core/db/db_migration.h"
#include "core/directories/app_directories.h"

namespace vesk {

Db::Db(Container& container)
    : m_path(container.get(appDirectoriesProvider).getDatabaseDirectory().filePath("db.sqlite")),
      m_tempPath(container.get(appDirectoriesProvider).tempDir.path()) {}

Task<void> Db::write(DbTable table, std::function<void(SqlConnection&)> job) {
  co_await read([job = std::move(job)](SqlConnection& sql) { sql.transaction([&] { job(sql); }); });
  m_changes.add(table);
}

SqlConnection& Db::connection() {
  if (!m_connection) {
    SqlConnection::setTempDirectory(m_tempPath);
    SqlConnection opened(m_path);
    migrateDatabase(opened);
    m_connection = std::move(opened);
  }
  return *m_connection;
}

}  // namespace vesk
