#include "features/profile/notifier/update_profile_notifier.h"

#include "core/haptic/haptic_service.h"
#include "core/logger/logger.h"
#include "features/account/data/user_info.h"
#include "features/auth/data/session.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/client_events.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"

namespace vesk {
namespace {

constexpr Logger loggy{"UpdateProfileNotifier"};

}  // namespace

const State<UpdateProfileNotifier::Progress>& UpdateProfileNotifier::progressOf(const QString& profileId) {
  return m_progress.try_emplace(profileId, std::monostate()).first->second;
}

Task<void> UpdateProfileNotifier::updateProfile(ProfileEntity profile) {
  const State<Progress>& progress = progressOf(profile.id);
  if (progress.get().isLoading()) co_return;
  progress.set({});
  m_container.get(hapticServiceProvider).lightImpact();
  const auto outcome = co_await settled(refreshAndApply(profile));
  progress.set(outcome ? Progress(std::monostate()) : Progress::failed(outcome.error()));
}

Task<void> UpdateProfileNotifier::refreshAndApply(ProfileEntity profile) {
  ProfileRepository& repository = m_container.get(profileRepositoryProvider);
  const QString url = co_await resolveFreshUrl(profile);
  if (const auto updated = co_await repository.upsertRemote(url); !updated) {
    loggy.warning("failed to update profile: ", updated.error());
    throw updated.error();
  }
  loggy.info("successfully updated profile");

  auto refreshed = findSubscription(co_await repository.allOrNone(), url);
  if (!refreshed) refreshed = (co_await repository.getById(profile.id)).value_or(std::nullopt);
  if (refreshed && !refreshed->active) {
    co_await repository.setAsActive(refreshed->id);
    loggy.info("activated refreshed profile ", refreshed->id);
  }

  const ProfileEntity target = refreshed.value_or(profile);
  const auto active = co_await m_container.get(activeProfileProvider).future();
  if (!active || active->id == target.id || active->id == profile.id) {
    co_await m_container.get(connectionNotifierProvider).reconnect(target, {.silent = true});
  }
}

// The service may have moved the subscription to another host, or the account may have a new one.
Task<QString> UpdateProfileNotifier::resolveFreshUrl(ProfileEntity profile) {
  const auto storedUuid = subUuidOf(profile.url);
  if ((!storedUuid && !isBootstrapProfile(profile)) || !m_container.get(sessionProvider).isLoggedIn()) {
    co_return profile.url;
  }

  m_container.get(userInfoProvider).getUserInfo(Refresh::force);
  const QString fresh =
      (co_await m_container.get(accountSubscriptionProvider).getSubscription(5s)).value_or("");
  const auto freshUuid = subUuidOf(fresh);
  if (fresh == profile.url || !freshUuid) co_return profile.url;

  if (storedUuid == freshUuid) {
    const QString from = QUrl(profile.url).host();
    const QString to = QUrl(fresh).host();
    loggy.info("profile url is stale, switching host: ", from, " → ", to);
    m_container.get(clientEventsProvider).reportClientEvent({"sub_url_stale", {{"from", from}, {"to", to}}});
  } else {
    loggy.info("profile uuid switched (", storedUuid ? kRedacted : "bootstrap", " → ", kRedacted,
               "), upgrading to current account sub");
  }
  co_return fresh;
}

}  // namespace vesk
