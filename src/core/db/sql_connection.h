// One SQLite connection. Every call blocks and throws a DatabaseError; Db keeps it on its worker.
#pragma once

#include <functional>
#include <memory>

#include "core/db/sql_value.h"

struct sqlite3;

namespace vesk {

// The columns that a write sets. Their names are literals of ours; only the values come from outside.
using SqlChanges = QList<std::pair<const char*, SqlValue>>;

class SqlConnection {
public:
  explicit SqlConnection(const QString& path);

  // Where SQLite keeps its temporary files. Only the first call of the process counts.
  static void setTempDirectory(const QString& path);

  // One statement, with a "?" for each argument.
  QList<SqlRow> query(const QString& sql, const QList<SqlValue>& arguments = {});

  void insert(const char* table, const SqlChanges& changes);
  void update(const char* table, const SqlChanges& changes, const char* where,
              const QList<SqlValue>& arguments = {});

  // Keeps all of what `body` wrote, or nothing when it throws.
  void transaction(const std::function<void()>& body);

  bool columnExists(const char* table, const char* column);

private:
  void check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

}  // namespace vesk
