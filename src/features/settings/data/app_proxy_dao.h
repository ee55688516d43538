// The applications of the per-app proxy lists, one list for each mode.
#pragma once

#include "core/db/app_proxy_entries.h"
#include "core/db/db.h"

namespace vesk {

class AppProxyDao {
public:
  static constexpr qint64 kAutoSelected = 1;  // The bit of "flags" of an entry that the auto selection added.

  explicit AppProxyDao(Container& container) : m_db(container.get(dbProvider)) {}

  Stream<QList<AppProxyEntry>> watch(AppProxyMode mode);              // By name.
  Task<void> add(AppProxyMode mode, QString name, qint64 flags = 0);  // Replaces an entry of that name.
  Task<void> remove(AppProxyMode mode, QString name);
  Task<void> clear(AppProxyMode mode);
  Task<void> removeAutoSelected(AppProxyMode mode);

private:
  Db& m_db;
};

inline constexpr Provider<AppProxyDao> appProxyDaoProvider{"appProxyDaoProvider"};

}  // namespace vesk
