// Refreshes one subscription on request, from the address that the account holds now, and puts it to use.
#pragma once

#include "base/async_value.h"
#include "base/container.h"
#include "base/observable.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

class UpdateProfileNotifier : public Owner {
public:
  using Progress = AsyncValue<std::monostate>;  // Loading while an update runs; the error of the last one.

  explicit UpdateProfileNotifier(Container& container) : m_container(container) {}

  Observable<Progress> state(const QString& profileId) { return progressOf(profileId); }

  // One update per profile at a time. Its outcome is in the state, and is never thrown.
  Task<void> updateProfile(ProfileEntity profile);

private:
  const State<Progress>& progressOf(const QString& profileId);
  Task<QString> resolveFreshUrl(ProfileEntity profile);
  Task<void> refreshAndApply(ProfileEntity profile);

  Container& m_container;
  std::map<QString, State<Progress>> m_progress;
};

inline constexpr Provider<UpdateProfileNotifier> updateProfileNotifierProvider{
    "updateProfileNotifierProvider"};

}  // namespace vesk
