// The database "db.sqlite": one connection on a worker, opened and migrated by the first statement.
//
// A job is given the connection and runs on that worker, so it captures by value and touches nothing else.
#pragma once

#include "base/container.h"
#include "base/stream.h"
#include "base/worker.h"
#include "core/db/sql_connection.h"

namespace vesk {

enum class DbTable { profileEntries, appProxyEntries };

class Db : public Owner {
public:
  explicit Db(Container& container);

  template <class Job, class T = std::invoke_result_t<const Job&, SqlConnection&>>
  Task<T> read(Job job) {
    return m_worker.run([this, job = std::move(job)] { return job(connection()); });
  }

  // The job is one transaction. Once it is committed, the table's watchers look again.
  Task<void> write(DbTable table, std::function<void(SqlConnection&)> job);

  // The job's result now, and again after every write to the table.
  template <class Job, class T = std::invoke_result_t<const Job&, SqlConnection&>>
  Stream<T> watch(DbTable table, Job job) {
    return Stream<T>([this, table, job](const Sink<T>& sink) {
      const auto look = [this, job, sink] {
        read(job).whenDone(sink.lifetime(), [sink](const Task<T>& done) {
          const auto result = attempt([&] { return done.result(); });
          result ? sink.add(*result) : sink.addError(result.error());
        });
      };
      m_changes.listen(sink.lifetime(), [table, look](DbTable changed) {
        if (changed == table) look();
      });
      look();
    });
  }

private:
  SqlConnection& connection();

  QString m_path;
  QString m_tempPath;
  Subject<DbTable> m_changes;
  std::optional<SqlConnection> m_connection;  // Used by the worker only.
  Worker m_worker;
};

inline constexpr Provider<Db> dbProvider{"dbProvider"};

}  // namespace vesk
