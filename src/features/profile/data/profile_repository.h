// The one place where profiles are added, refreshed, edited, activated and deleted. A row changes only after
// the core has accepted the new content, and nothing here throws.
#pragma once

#include "base/single_flight.h"
#include "base/worker.h"
#include "core/network/http_message.h"
#include "features/profile/data/profile_dao.h"
#include "features/profile/data/profile_path_resolver.h"
#include "features/profile/model/profile_entity.h"
#include "features/profile/model/profile_failure.h"

namespace vesk {

struct UpsertOptions {
  std::optional<UserOverride> userOverride;  // Without one, a stored profile keeps its own.
  CancelToken cancelToken;
  bool activateIfNew = true;
};

class ProfileRepository : public Owner {
public:
  explicit ProfileRepository(Container& container);

  ProfileResult<> init();

  Task<ProfileResult<std::optional<ProfileEntity>>> getById(QString id);
  Stream<ProfileResult<QList<ProfileEntity>>> watchAll();
  Task<QList<ProfileEntity>> allOrNone();  // The present list; empty when it cannot be read.

  // Adds the subscription, or refreshes the profile that already holds it.
  Task<ProfileResult<>> upsertRemote(QString url, UpsertOptions options = {});
  Task<ProfileResult<>> addLocal(QString content);

  // Stores edited content. Of `profile`, only the id, the type and the user override count.
  Task<ProfileResult<>> offlineUpdate(ProfileEntity profile, QString content);

  Task<ProfileResult<QString>> generateConfig(QString id);
  Task<ProfileResult<QString>> getRawConfig(QString id);
  Task<ProfileResult<>> setAsActive(QString id);
  Task<ProfileResult<>> deleteById(QString id, bool isActive);

private:
  enum class Storing { insert, update };

  // These throw.
  Task<std::optional<ProfileEntity>> find(Task<ProfileDao::Row> row);
  Task<std::optional<ProfileEntity>> findByAddress(QString url);
  Task<void> importRemote(QString url, UpsertOptions options);
  Task<void> studyNodes(QString id, QString content);
  Task<void> importLocal(QString content);
  Task<void> storeEdited(ProfileEntity edited, QString content);
  Task<void> withTempFile(QString id, std::function<Task<void>(QString)> use);
  Task<void> store(ProfileEntity profile, QString content, QString tempPath, Storing storing);
  Task<void> validateConfig(QString path, QString tempPath, std::optional<QString> profileOverride);

  Container& m_container;
  ProfileDao& m_dao;
  const ProfilePathResolver& m_paths;
  const QString& m_serviceDomain;

  std::map<QString, TaskQueue> m_imports;  // Per subscription, so that it cannot be added twice.
  TaskQueue m_commits{this};  // The core holds one set of options, so it validates one profile at a time.
  QSet<QString> m_tempFilesInUse;
  Worker m_files;
};

inline constexpr Provider<ProfileRepository> profileRepositoryProvider{"profileRepositoryProvider"};

}  // namespace vesk
