/*
 * Reads, watches and changes the rows of the profile table. Lookups of one row go through
 * selectFirst(), and both watches name the table that the writes name. The rule of one active
 * profile is kept inside the write callbacks: insert and edit clear the old active row before they
 * set a new one, and a deletion picks a successor.
 */
#include "features/profile/data/profile_dao.h"

#include <QRandomGenerator>

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProfileDao"};

// LIMIT 1 comes after the clauses, so their ORDER BY decides which of several matches is taken.
ProfileDao::Row selectFirst(SqlConnection& sql, const char* clauses, const QList<SqlValue>& arguments = {}) {
  const auto rows = ProfileEntriesTable::select(sql, concat(clauses, " LIMIT 1"), arguments);
  return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void makeRoomIfActive(SqlConnection& sql, const ProfileEntriesCompanion& entry) {
  // An entry that leaves `active` unset changes nothing here. This must run before the entry
  // itself is written, or it would clear that row too.
  if (entry.active == true) ProfileEntriesTable::update(sql, {.active = false}, "active");
}

}  // namespace

ProfileDao::ProfileDao(Container& container)
    : m_db(container.get(dbProvider)), m_clock(container.get(clockProvider)) {}

Task<ProfileDao::Row> ProfileDao::first(const char* clauses, const QList<SqlValue>& arguments) {
  // The clauses are captured as a bare pointer, so they must outlive the read; the callers pass
  // string literals. The arguments are copied.
  return m_db.read([clauses, arguments](SqlConnection& sql) { return selectFirst(sql, clauses, arguments); });
}

Task<ProfileDao::Row> ProfileDao::getById(const QString& id) {
  return first("WHERE id = ?", {id});
}

Task<ProfileDao::Row> ProfileDao::getByName(const QString& name) {
  return first("WHERE name = ?", {name});
}

Task<ProfileDao::Row> ProfileDao::getByUrl(const QString& url) {
  // Compares one character more than the sought address has. For "h/s", a stored "h/s?x" gives
  // "h/s?" and matches, but "h/sub" gives "h/su" and does not. Unlike with LIKE, "%" and "_" in an
  // address have no special meaning.
  return first(
      "WHERE substr(url, 1, length(?1) + 1) IN (?1, ?1 || '?', ?1 || '&', ?1 || '#') ORDER BY url = ?1 DESC",
      {url});
}

Task<ProfileDao::Row> ProfileDao::getBySubUuid(const QString& uuid) {
  return first("WHERE instr(lower(url), lower(?)) ORDER BY julianday(last_update) DESC, last_update DESC",
               {uuid});
}

Task<ProfileDao::Row> ProfileDao::getActive() {
  return first("WHERE active");
}

Stream<ProfileDao::Row> ProfileDao::watchActiveProfile() {
  return m_db.watch(DbTable::profileEntries,
                    [](SqlConnection& sql) { return selectFirst(sql, "WHERE active"); });
}

Stream<QList<ProfileEntry>> ProfileDao::watchAll(SortMode mode) {
  // Times are compared as instants: their texts may have different offsets.
  const char* direction = mode == SortMode::ascending ? "ASC" : "DESC";
  // Usable means traffic left and not expired. Used 30 + 50 of 100 is below 1, and 100 of 100 is
  // not. A missing figure or a total of 0 makes the quotient NULL, which counts as 0, and a
  // missing expiry counts as still valid.
  const QString order = concat(
      "ORDER BY active DESC, "
      "(ifnull((download + upload) / total, 0) < 1 AND ifnull(julianday(expire) > julianday(?), 1)) DESC, "
      "julianday(last_update) ",
      direction, ", last_update ", direction);
  // The time is taken once, when the watch is set up.
  return m_db.watch(DbTable::profileEntries, [order, now = m_clock.now()](SqlConnection& sql) {
    return ProfileEntriesTable::select(sql, order, {now});
  });
}

Task<void> ProfileDao::insert(const ProfileEntriesCompanion& entry) {
  return m_db.write(DbTable::profileEntries, [entry](SqlConnection& sql) {
    ProfileEntriesCompanion unique = entry;
    makeRoomIfActive(sql, entry);
    // Adds random digits from 0 to 8 until the name is free: "Home" may become "Home4", then
    // "Home47".
    while (selectFirst(sql, "WHERE name = ?", {unique.name}))
      *unique.name += toText(QRandomGenerator::global()->bounded(9));
    ProfileEntriesTable::insert(sql, unique);
  });
}

Task<void> ProfileDao::edit(QString id, ProfileEntriesCompanion entry) {
  // Shared with the callback, which uses it to hand its finding back.
  const auto found = std::make_shared<bool>(false);
  co_await m_db.write(DbTable::profileEntries, [id, entry, found](SqlConnection& sql) {
    *found = selectFirst(sql, "WHERE id = ?", {id}).has_value();
    // Leaves before makeRoomIfActive(), which would otherwise clear the active profile in favour
    // of a row that does not exist.
    if (!*found) return;
    makeRoomIfActive(sql, entry);
    ProfileEntriesTable::update(sql, entry, "id = ?", {id});
  });
  if (!*found) loggy.info("profile with id : [", id, "] deleted");
}

Task<void> ProfileDao::deleteById(const QString& id, bool wasActive) {
  return m_db.write(DbTable::profileEntries, [id, wasActive](SqlConnection& sql) {
    // The caller's knowledge may be stale either way: the row may have become the active one meanwhile, or
    // another may have taken its place. Without an active row a live connection would be ended.
    const bool isActive = wasActive || selectFirst(sql, "WHERE id = ? AND active", {id});
    sql.query("DELETE FROM profile_entries WHERE id = ?", {id});
    if (!isActive || selectFirst(sql, "WHERE active")) return;
    // The row with the lowest rowid takes over. In an empty table min() is NULL, which matches no
    // row.
    ProfileEntriesTable::update(sql, {.active = true}, "rowid = (SELECT min(rowid) FROM profile_entries)");
  });
}

}  // namespace vesk
