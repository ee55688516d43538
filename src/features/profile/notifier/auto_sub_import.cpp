#include "features/profile/notifier/auto_sub_import.h"

#include "base/uri.h"
#include "core/localization/auth_i18n.h"
#include "core/logger/logger.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/preferences/preference_store.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/device_registration.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/client_events.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AutoSubImport"};
constexpr std::array kRetryDelays{3s, 10s};

bool isRealSubscription(const ProfileEntity& profile) {
  return profile.isRemote() && !isBootstrapProfile(profile);
}

}  // namespace

AutoSubImport::AutoSubImport(Container& container)
    : m_container(container),
      m_clock(container.get(clockProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_profiles(container.get(profileRepositoryProvider)) {}

Task<void> AutoSubImport::tryImport() {
  if (postSplashImportActive)
    co_return loggy.info("auto-sub: skipping — _postSplashTasks already handling import");
  co_await doImport(false);
}

Task<bool> AutoSubImport::forceImport() {
  m_failedImports = 0;
  m_store.remove(kAutoSubImportedKey);
  return doImport(true);
}

Task<void> AutoSubImport::followAccountChange() {
  if ((co_await settled(forceImport())).value_or(false)) co_await settled(reconnectIfRunning());
}

Task<void> AutoSubImport::adoptAccountSubscription() {
  const auto url = co_await m_container.get(accountSubscriptionProvider).getSubscription(15s);
  if (!url || url->isEmpty()) co_return;
  const auto active = co_await m_container.get(activeProfileProvider).future();
  if (!active || subUuidOf(active->url) != subUuidOf(*url)) co_await followAccountChange();
}

Task<void> AutoSubImport::reconnectIfRunning() {
  ConnectionNotifier& connection = m_container.get(connectionNotifierProvider);
  const bool running = co_await connection.serviceRunning();
  const auto profile = co_await m_container.get(activeProfileProvider).future();
  if (running && profile && profile->isRemote()) co_await connection.reconnect(profile, {.silent = true});
}

Task<bool> AutoSubImport::doImport(bool force) {
  if (m_state.get().isLoading()) co_return false;
  if (!force && m_store.get(kAutoSubImportedKey) == true) {
    m_state.set(true);
    co_return true;
  }

  m_state.set({});
  Result<bool> imported = co_await settled(importSubscription(force));
  if (!imported) {
    loggy.error("auto-sub error", imported.error());
    co_await m_clock.delay(3s);
    if (co_await fallBackIfUnreachable()) imported = true;
  }
  m_state.set(imported ? AsyncValue(*imported) : AsyncValue<bool>::failed(imported.error()));
  co_return imported.value_or(false);
}

Task<bool> AutoSubImport::importSubscription(bool force) {
  if (!force && std::ranges::any_of(co_await m_profiles.allOrNone(), isRealSubscription))
    co_return co_await markImported();

  const bool isNewDevice = !m_container.get(sessionProvider).isLoggedIn();
  if (isNewDevice && !co_await registerDevice()) {
    co_await m_clock.delay(2s);
    co_return co_await importBootstrapNodes();
  }

  const auto url = co_await m_container.get(accountSubscriptionProvider).getSubscription(15s);
  if (!url || url->isEmpty()) {
    loggy.warning("auto-sub: no subscription_url from backend");
    if (url) m_container.get(clientEventsProvider).reportSubFetchFailure("no_sub_url");
    co_await m_clock.delay(2s);
    co_return co_await fallBackIfUnreachable();
  }
  if (!force && std::ranges::count(co_await m_profiles.allOrNone(), *url, &ProfileEntity::url) > 0) {
    loggy.info("auto-sub: profile already exists for ", originOf(*url), ", skipping");
    co_return co_await markImported();
  }

  loggy.info("auto-sub: importing ", originOf(*url));
  if (const auto added = co_await m_profiles.upsertRemote(*url); !added) {
    loggy.warning("auto-sub upsertRemote failed: ", added.error());
    retryOrGiveUp();
    co_return false;
  }
  loggy.info("auto-sub: added");
  m_failedImports = 0;
  co_await activate(*url, force);
  co_await markImported();

  // The nodes of a new account appear in its subscription little by little.
  if (isNewDevice) {
    for (const Duration delay : {12s, 30s}) scheduleImport(delay);
  }
  co_return true;
}

Task<bool> AutoSubImport::registerDevice() {
  DeviceRegistration& registration = m_container.get(deviceRegistrationProvider);
  const auto error = co_await registration.deviceRegister();
  if (!error) co_return true;
  loggy.warning("auto-sub: device register failed: ", *error);
  if (registration.wasRateLimited())
    m_container.get(inAppNotificationControllerProvider).showErrorToast(*error);
  co_return false;
}

Task<bool> AutoSubImport::markImported() {
  co_await m_store.setBool(kAutoSubImportedKey, true);
  co_return true;
}

Task<void> AutoSubImport::activate(QString url, bool force) {
  const QList<ProfileEntity> profiles = co_await m_profiles.allOrNone();
  if (profiles.isEmpty()) co_return;
  const ProfileEntity profile = findSubscription(profiles, url).value_or(profiles.first());
  if (!profile.active) co_await m_profiles.setAsActive(profile.id);
  loggy.info("auto-sub: active=", profile.id);
  if (!force) co_return;

  if (subUuidOf(url)) co_await pruneStaleSubProfiles(profiles, profile.id);
  if (!profile.isRemote()) co_return;
  const auto applied =
      co_await settled(m_container.get(connectionNotifierProvider).reconnect(profile, {.silent = true}));
  if (!applied) loggy.debug("auto-sub: post-import reconnect skipped: ", toText(applied.error()));
}

void AutoSubImport::scheduleImport(Duration delay) {
  m_clock.schedule(this, delay, [this] { doImport(true); });
}

void AutoSubImport::retryOrGiveUp() {
  loggy.warning("auto-sub: upsertRemote failed, retry ", ++m_failedImports, "/3");
  if (m_failedImports > std::ssize(kRetryDelays)) {
    m_failedImports = 0;
    return m_container.get(inAppNotificationControllerProvider)
        .showErrorToast(serviceText("subImportFailed"));
  }
  const Duration delay = kRetryDelays[m_failedImports - 1];
  loggy.info("auto-sub: scheduling retry in ", inSeconds(delay), "s");
  scheduleImport(delay);
}

Task<void> AutoSubImport::pruneStaleSubProfiles(QList<ProfileEntity> profiles, QString keepId) {
  int pruned = 0;
  for (const ProfileEntity& profile : profiles) {
    if (profile.id == keepId || !m_container.get(accountSubscriptionProvider).isServiceSubscription(profile))
      continue;
    if (co_await m_profiles.deleteById(profile.id, false)) ++pruned;
  }
  if (pruned > 0) loggy.info("auto-sub: pruned ", pruned, " stale sub profile(s)");
}

Task<void> AutoSubImport::clearAllSubProfiles() {
  try {
    for (const ProfileEntity& profile : co_await m_profiles.allOrNone()) {
      if (!m_container.get(accountSubscriptionProvider).isServiceSubscription(profile)) continue;
      // Deleting the active one may promote the next of them, so each is treated as if it were active.
      co_await m_profiles.deleteById(profile.id, true);
    }
    co_await m_store.remove(kAutoSubImportedKey);
  } catch (const std::exception& error) {
    loggy.warning("auto-sub: clearAllSubProfiles failed: ", error.what());
  }
}

}  // namespace vesk
