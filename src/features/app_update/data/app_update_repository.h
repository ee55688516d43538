// Asks the service which Windows release is the newest, and once more after looking for new origins.
#pragma once

#include "features/app_update/model/app_update_state.h"

namespace vesk {

class AppUpdateRepository : public Owner {
public:
  explicit AppUpdateRepository(Container& container) : m_container(container) {}

  Task<Result<RemoteVersionEntity, AppUpdateFailure>> getLatestVersion();

private:
  // None when no answer names a version; throws when the answer is malformed.
  Task<std::optional<RemoteVersionEntity>> ask();
  void reportCheckFail(const QString& stage, const QString& error = {});

  Container& m_container;
};

inline constexpr Provider<AppUpdateRepository> appUpdateRepositoryProvider{"appUpdateRepositoryProvider"};

}  // namespace vesk
