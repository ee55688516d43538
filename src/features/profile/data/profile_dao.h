// The queries of the profile table. It keeps at most one profile active, and the names of added profiles
// apart.
#pragma once

#include "base/clock.h"
#include "core/db/db.h"
#include "core/db/profile_entries.h"

namespace vesk {

enum class SortMode { ascending, descending };

class ProfileDao : public Owner {
public:
  using Row = std::optional<ProfileEntry>;

  explicit ProfileDao(Container& container);

  Task<Row> getById(const QString& id);
  Task<Row> getByName(const QString& name);
  Task<Row> getByUrl(
      const QString& url);  // The equal address, else one that continues it with "?", "&" or "#".
  Task<Row> getBySubUuid(const QString& uuid);  // The newest.
  Task<Row> getActive();

  Stream<Row> watchActiveProfile();

  // The active profile, then the usable ones, then the rest; each group by its last update.
  Stream<QList<ProfileEntry>> watchAll(SortMode mode);

  Task<void> insert(const ProfileEntriesCompanion& entry);
  Task<void> edit(QString id, ProfileEntriesCompanion entry);  // A profile that has gone is no failure.
  Task<void> deleteById(const QString& id, bool wasActive);

private:
  Task<Row> first(const char* clauses, const QList<SqlValue>& arguments = {});

  Db& m_db;
  const Clock& m_clock;
};

inline constexpr Provider<ProfileDao> profileDataSourceProvider{"profileDataSourceProvider"};

}  // namespace vesk
