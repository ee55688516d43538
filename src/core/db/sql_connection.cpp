#include "core/db/sql_connection.h"

#include <sqlite3.h>

#include <QDir>
#include <mutex>

#include "base/text.h"

namespace vesk {
namespace {

constexpr int kBusyTimeoutMs = 5000;

struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(qint64 number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
  int operator()(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    return sqlite3_bind_text64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }

  sqlite3_stmt* statement;
  int index;
};

SqlValue readColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
  }
}

std::pair<QStringList, QList<SqlValue>> split(const SqlChanges& changes) {
  std::pair<QStringList, QList<SqlValue>> lists;
  for (const auto& [column, value] : changes) {
    lists.first.append(column);
    lists.second.append(value);
  }
  return lists;
}

}  // namespace

SqlConnection::SqlConnection(const QString& path) : m_handle(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(path.toUtf8().constData(), &handle);
  m_handle.reset(handle);
  check(status);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void SqlConnection::setTempDirectory(const QString& path) {
  static std::once_flag once;
  std::call_once(once, [&] {
    sqlite3_temp_directory = sqlite3_mprintf("%s", QDir::toNativeSeparators(path).toUtf8().constData());
  });
}

QList<SqlRow> SqlConnection::query(const QString& sql, const QList<SqlValue>& arguments) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(statement, sqlite3_finalize);
  int index = 0;
  for (const SqlValue& argument : arguments) check(std::visit(Binder{statement, ++index}, argument.stored()));

  QList<SqlRow> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.values.insert(sqlite3_column_name(statement, column), readColumn(statement, column));
    }
  }
  check(status);
  return rows;
}

void SqlConnection::insert(const char* table, const SqlChanges& changes) {
  const auto [columns, values] = split(changes);
  const QStringList marks(columns.size(), "?");
  query(concat("INSERT INTO ", table, " (", columns.join(", "), ") VALUES (", marks.join(", "), ")"), values);
}

void SqlConnection::update(const char* table, const SqlChanges& changes, const char* where,
                           const QList<SqlValue>& arguments) {
  if (changes.isEmpty()) return;
  const auto [columns, values] = split(changes);
  query(concat("UPDATE ", table, " SET ", columns.join(" = ?, "), " = ? WHERE ", where), values + arguments);
}

void SqlConnection::transaction(const std::function<void()>& body) {
  query("BEGIN IMMEDIATE");
  try {
    body();
    query("COMMIT");
  } catch (...) {
    // Fails, harmlessly, when SQLite has already rolled back by itself.
    sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SqlConnection::columnExists(const char* table, const char* column) {
  return !query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}).isEmpty();
}

void SqlConnection::check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  throw DatabaseError(concat("SQLite error ", status, ": ", sqlite3_errmsg(m_handle.get())));
}

}  // namespace vesk
