#include "features/profile/notifier/profiles_update_notifier.h"

#include "core/logger/logger.h"
#include "core/preferences/general_preferences.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ForegroundProfilesUpdateNotifier"};
constexpr const char* kCheckKey = "profiles_update_check";
constexpr Duration kFallbackInterval = 6h;
constexpr PeriodicWorker::Settings kSchedule{.name = "profiles update worker",
                                             .interval = 15min,
                                             .timeLimit = 5min,
                                             .shortestSleep = 5min,
                                             .longestSleep = 3h};

}  // namespace

ForegroundProfilesUpdateNotifier::ForegroundProfilesUpdateNotifier(Container& container)
    : m_container(container), m_clock(container.get(clockProvider)) {
  const Observable<bool> introCompleted = container.get(Preferences::introCompleted).value();
  introCompleted.listen(this, [this](bool completed) { makeWorker(completed); });
  makeWorker(introCompleted.get());
}

void ForegroundProfilesUpdateNotifier::makeWorker(bool introCompleted) {
  m_cycle = 0;
  m_worker.emplace(this, m_clock, kSchedule, [this] {
    loggy.debug("cycle [", m_cycle++, "]");
    return m_runs.run([this] { return updateProfiles(); });
  });
  loggy.debug(introCompleted ? "intro done, starting" : "intro in process, skipping");
  if (introCompleted) m_worker->start();
}

Task<void> ForegroundProfilesUpdateNotifier::trigger() {
  loggy.debug("triggering update");
  m_forceNextRun = true;
  return m_worker->trigger();
}

Task<void> ForegroundProfilesUpdateNotifier::nudge() {
  loggy.debug("nudging update check");
  return m_worker->trigger();
}

Task<void> ForegroundProfilesUpdateNotifier::updateProfiles() {
  PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  const bool forced = std::exchange(m_forceNextRun, false);
  const auto previous = DateTime::parse(jsonAs<QString>(store.get(kCheckKey)).value_or(""));
  if (!forced && previous && *previous + kSchedule.interval > m_clock.now()) {
    co_return loggy.debug("too soon! previous run: [", previous, "]");
  }

  loggy.debug(forced ? "[FORCED] " : "", "running, previous run: [", previous, "]");
  const Finally checked([&] { store.setString(kCheckKey, m_clock.now().toIso()); });
  co_await updateDue(forced);
}

Task<void> ForegroundProfilesUpdateNotifier::updateDue(bool forced) {
  const auto profiles = co_await m_container.get(profileRepositoryProvider).watchAll().first();
  if (!profiles) {
    loggy.error("error getting profiles");
    throw profiles.error();
  }
  for (const ProfileEntity& profile : *profiles) {
    if (profile.isRemote() && (forced || isDue(profile))) co_await refresh(profile);
  }
}

bool ForegroundProfilesUpdateNotifier::isDue(const ProfileEntity& profile) const {
  if (profile.userOverride && profile.userOverride->isAutoUpdateDisable) return false;
  const Duration interval = profile.options ? profile.options->updateInterval : kFallbackInterval;
  if (m_clock.now() - profile.lastUpdate >= interval) return true;
  loggy.debug("skipping profile [", profile.id, "] update. last successful update: [", profile.lastUpdate,
              "] - interval: [", inSeconds(interval), "s]", profile.options ? "" : " (fallback)");
  return false;
}

Task<void> ForegroundProfilesUpdateNotifier::refresh(ProfileEntity profile) {
  // Deleted while the run was busy with another: refreshing would add it again.
  ProfileRepository& repository = m_container.get(profileRepositoryProvider);
  if (!(co_await repository.getById(profile.id)).value_or(profile)) co_return;

  const auto updated = co_await repository.upsertRemote(profile.url);
  m_state.set(ProfileUpdateStatus{profile.name, updated.has_value()});
  if (!updated) co_return loggy.debug("error updating profile [", profile.id, "]: ", updated.error());

  loggy.debug("profile [", profile.id, "] updated successfully");
  const auto active =
      (co_await settled(m_container.get(activeProfileProvider).future())).value_or(std::nullopt);
  if (active && active->id == profile.id) {
    co_await settled(m_container.get(connectionNotifierProvider).reconnect(active, {.silent = true}));
  }
}

}  // namespace vesk
