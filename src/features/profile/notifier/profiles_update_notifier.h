// Keeps the subscriptions fresh: about every 15 minutes it refreshes those whose own interval has passed.
#pragma once

#include "base/observable.h"
#include "base/single_flight.h"
#include "features/profile/model/profile_entity.h"
#include "features/profile/notifier/periodic_worker.h"

namespace vesk {

struct ProfileUpdateStatus {
  QString name;
  bool success = false;

  bool operator==(const ProfileUpdateStatus&) const = default;
};

class ForegroundProfilesUpdateNotifier : public Owner {
public:
  explicit ForegroundProfilesUpdateNotifier(Container& container);

  // The profile that was last tried.
  Observable<std::optional<ProfileUpdateStatus>> state() const { return m_state; }

  Task<void> trigger();  // Refreshes every subscription now.
  Task<void> nudge();    // Looks now whether any is due.

private:
  void makeWorker(bool introCompleted);
  Task<void> updateProfiles();
  Task<void> updateDue(bool forced);
  bool isDue(const ProfileEntity& profile) const;
  Task<void> refresh(ProfileEntity profile);

  Container& m_container;
  Clock& m_clock;
  State<std::optional<ProfileUpdateStatus>> m_state;
  bool m_forceNextRun = false;
  int m_cycle = 0;
  TaskQueue m_runs{this};  // A run that overruns is waited for by the next.
  std::optional<PeriodicWorker> m_worker;
};

inline constexpr Provider<ForegroundProfilesUpdateNotifier> foregroundProfilesUpdateNotifierProvider{
    "foregroundProfilesUpdateNotifierProvider"};

}  // namespace vesk
