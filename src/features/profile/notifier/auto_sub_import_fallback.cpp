// The side of AutoSubImport that deals with the fallback nodes: bringing them in, and replacing them again.
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"
#include "features/auth/data/session.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/control_plane/data/service_api.h"
#include "features/profile/data/fallback_profile.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AutoSubImport"};
constexpr int kReplacementAttempts = 5;

}  // namespace

Task<bool> AutoSubImport::fallBackIfUnreachable() {
  co_return !co_await m_container.get(serviceApiProvider).isApiReachable() && co_await importBootstrapNodes();
}

Task<bool> AutoSubImport::importBootstrapNodes() {
  if (m_store.get(kBootstrapImportedKey) == true) {
    loggy.info("bootstrap: already imported, skipping");
    co_return true;
  }
  try {
    const FallbackNodes nodes = co_await FallbackNodes::collect(m_container);
    loggy.info("bootstrap: API unreachable, importing ", nodes.links.size(), " embedded nodes");
    if (const auto added =
            co_await m_profiles.upsertRemote(nodes.subscriptionUrl(), {.activateIfNew = false});
        !added) {
      loggy.warning("bootstrap: upsertRemote failed: ", added.error());
      co_return false;
    }
    loggy.info("bootstrap: profile added successfully");
    if (const auto id = co_await adoptFallbackProfile(m_container, nodes.subscriptionUrl())) {
      loggy.info("bootstrap: set active=", *id);
    }
    replaceBootstrapProfile();
    co_return true;
  } catch (const std::exception&) {
    loggy.error("bootstrap: import error", std::current_exception());
    co_return false;
  }
}

Task<void> AutoSubImport::replaceBootstrapProfile() {
  if (std::exchange(m_replacing, true)) co_return;
  const Finally done([this] { m_replacing = false; });
  co_await m_clock.delay(30s);

  for (int attempt = 1; attempt <= kReplacementAttempts; ++attempt) {
    if (!co_await isOnBootstrap())
      co_return loggy.info("bootstrap-replace: active is no longer bootstrap, done");
    loggy.info("bootstrap-replace: attempt ", attempt, "/", kReplacementAttempts);
    if (!co_await hasRouteToService()) {
      loggy.info("bootstrap-replace: API still unreachable, waiting...");
      co_await m_clock.delay(attempt * 15s);
      continue;
    }

    // The import may end in the fallback once more, which replaces nothing. It also switches a live
    // connection.
    m_store.remove(kBootstrapImportedKey);
    if (co_await forceImport() && !co_await isOnBootstrap()) {
      co_return loggy.info("bootstrap-replace: real subscription imported, bootstrap replaced");
    }
    co_await m_clock.delay(attempt * 20s);
  }
  loggy.warning("bootstrap-replace: all 5 attempts failed, user stays on bootstrap nodes");
}

Task<bool> AutoSubImport::isOnBootstrap() {
  const auto active = co_await settled(m_container.get(activeProfileProvider).future());
  co_return !active || (*active && isBootstrapProfile(**active));
}

Task<bool> AutoSubImport::hasRouteToService() {
  if (co_await m_container.get(serviceApiProvider).isApiReachable(10s)) co_return true;
  co_return m_container.get(sessionProvider).isLoggedIn() &&
      !m_container.get(recoveryRoutesProvider).recoveryCandidates().isEmpty();
}

}  // namespace vesk
