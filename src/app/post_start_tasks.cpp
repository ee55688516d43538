#include "app/post_start_tasks.h"

#include "app/startup_step.h"
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"
#include "features/auth/data/device_registration.h"
#include "features/auth/data/session.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/data/fallback_profile.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "features/rewards/data/clipboard_invite.h"

namespace vesk {
namespace {

const Logger& loggy = Logger::bootstrap;

Task<void> addSubscription(Container& container, QString url) {
  constexpr int kAttempts = 3;
  ProfileRepository& repository = container.get(profileRepositoryProvider);
  for (int attempt = 1;; ++attempt) {
    const auto added = co_await repository.upsertRemote(url);
    if (added) break;
    loggy.warning("auto-add subscription attempt ", attempt, "/3 failed: ", added.error());
    if (attempt == kAttempts)
      co_return loggy.warning("auto-add subscription failed after 3 attempts, will retry on connect");
    co_await container.get(clockProvider).delay(attempt * 1s);
  }
  loggy.info("subscription auto-added");

  const QList<ProfileEntity> profiles = co_await repository.allOrNone();
  if (profiles.isEmpty()) co_return;
  const QString id = findSubscription(profiles, url).value_or(profiles.first()).id;
  co_await repository.setAsActive(id);
  loggy.info("profile set as active: ", id);
}

Task<void> addFallbackNodes(Container& container) {
  ProfileRepository& repository = container.get(profileRepositoryProvider);
  if (co_await container.get(activeProfileProvider).future()) co_return;
  const bool wasImported = container.get(sharedPreferencesProvider).get(kBootstrapImportedKey) == true;
  if (wasImported && !(co_await repository.allOrNone()).isEmpty()) co_return;

  loggy.info("no active profile after bootstrap, importing embedded nodes");
  const QString url = (co_await FallbackNodes::collect(container)).subscriptionUrl();
  if (const auto added = co_await repository.upsertRemote(url, {.activateIfNew = false}); !added) {
    co_return loggy.warning("bootstrap nodes import failed: ", added.error());
  }
  loggy.info("bootstrap nodes imported successfully");
  if (const auto id = co_await adoptFallbackProfile(container, url))
    loggy.info("bootstrap profile set as active: ", *id);
}

Task<void> scheduleReplacement(Container& container) {
  const auto active = co_await container.get(activeProfileProvider).future();
  if (!active || !isBootstrapProfile(*active)) co_return;
  loggy.info("active profile is bootstrap, scheduling replacement");
  container.get(autoSubImportProvider).replaceBootstrapProfile();
}

}  // namespace

SubscriptionTask fetchStartupSubscriptionUrl(Container& container) {
  try {
    co_await container.get(sharedPreferencesProvider).open();
    container.get(endpointDiscoveryProvider).refreshEndpoints();
    const Session& session = container.get(sessionProvider);
    if (!session.isLoggedIn()) {
      co_await container.get(deviceRegistrationProvider).deviceRegister();
      co_await tryApplyClipboardInvite(container);
    }
    if (!session.isLoggedIn()) co_return std::nullopt;
    const auto url = co_await container.get(accountSubscriptionProvider).getSubscription(6s);
    co_return url == "" ? std::nullopt : url;
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

Task<void> postSplashTasks(Container& container, SubscriptionTask subscriptionTask, Task<void> coreTask) {
  try {
    container.get(autoSubImportProvider).postSplashImportActive = true;
    Clock& clock = container.get(clockProvider);
    // An address that comes later than its second is none, even while the core is still awaited.
    co_await whenAny(subscriptionTask, clock.delay(1s));
    const auto url = subscriptionTask.isDone() ? subscriptionTask.result() : std::nullopt;
    co_await whenAny(coreTask, clock.delay(20s));

    if (url) {
      co_await safeInitStep(container, "auto-add subscription",
                            [&] { return addSubscription(container, *url); });
    }
    co_await safeInitStep(container, "bootstrap-nodes-fallback", [&] { return addFallbackNodes(container); });
    co_await safeInitStep(container, "bootstrap-replace-check",
                          [&] { return scheduleReplacement(container); });
  } catch (const std::exception&) {
    loggy.error("post-splash tasks error", std::current_exception());
  }
}

}  // namespace vesk
