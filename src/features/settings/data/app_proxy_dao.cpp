/*
 * Reads and changes the per-app proxy entries in the database. Every statement is limited to one
 * mode, so changing one list leaves the others alone.
 */
#include "features/settings/data/app_proxy_dao.h"

namespace vesk {

Stream<QList<AppProxyEntry>> AppProxyDao::watch(AppProxyMode mode) {
  return m_db.watch(DbTable::appProxyEntries, [mode](SqlConnection& sql) {
    QList<AppProxyEntry> entries;
    for (const SqlRow& row :
         sql.query("SELECT * FROM app_proxy_entries WHERE mode = ? ORDER BY pkg_name", {toText(mode)})) {
      entries.append(AppProxyEntry::fromRow(row));
    }
    return entries;
  });
}

// The new row replaces the old one whole, flags included: adding an auto-selected name again with
// the default 0 clears its bit, and removeAutoSelected then keeps it.
Task<void> AppProxyDao::add(AppProxyMode mode, QString name, qint64 flags) {
  return m_db.write(DbTable::appProxyEntries, [mode, name, flags](SqlConnection& sql) {
    sql.query("INSERT OR REPLACE INTO app_proxy_entries (mode, pkg_name, flags) VALUES (?, ?, ?)",
              {toText(mode), name, flags});
  });
}

Task<void> AppProxyDao::remove(AppProxyMode mode, QString name) {
  return m_db.write(DbTable::appProxyEntries, [mode, name](SqlConnection& sql) {
    sql.query("DELETE FROM app_proxy_entries WHERE mode = ? AND pkg_name = ?", {toText(mode), name});
  });
}

Task<void> AppProxyDao::clear(AppProxyMode mode) {
  return m_db.write(DbTable::appProxyEntries, [mode](SqlConnection& sql) {
    sql.query("DELETE FROM app_proxy_entries WHERE mode = ?", {toText(mode)});
  });
}

Task<void> AppProxyDao::removeAutoSelected(AppProxyMode mode) {
  return m_db.write(DbTable::appProxyEntries, [mode](SqlConnection& sql) {
    // In SQLite & binds tighter than !=, unlike in C++, so this tests (flags & 1) != 0: flags 1
    // and 3 go, 0 and 2 stay.
    sql.query("DELETE FROM app_proxy_entries WHERE mode = ? AND flags & ? != 0",
              {toText(mode), kAutoSelected});
  });
}

}  // namespace vesk
