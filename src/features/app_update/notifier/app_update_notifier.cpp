/*
 * Runs the check and publishes its course. check sets the checking state, awaits find, and then
 * both publishes and returns what it found. find leaves the shared state alone and stops at the
 * first test that settles the answer: release type, request, parsing, order, and last the ignored
 * version.
 */
#include "features/app_update/notifier/app_update_notifier.h"

#include "core/app_info/app_info.h"
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"
#include "features/app_update/data/app_update_repository.h"
#include "features/app_update/model/semantic_version.h"

namespace vesk {
namespace {

using Kind = AppUpdateState::Kind;

constexpr Logger loggy{"AppUpdateNotifier"};

}  // namespace

Task<AppUpdateState> AppUpdateNotifier::check() {
  loggy.debug("checking for update");
  // The whole state is replaced, so a version or an error from an earlier check is gone while this
  // one runs.
  m_state.set({Kind::checking});
  const AppUpdateState found = co_await find();
  m_state.set(found);
  co_return found;
}

Task<AppUpdateState> AppUpdateNotifier::find() {
  const AppInfoEntity& app = m_container.get(appInfoProvider);
  // This comes before the request, so a build of another release type asks for no version.
  if (app.release != Release::general) {
    loggy.debug("custom update checkers are not allowed for [", app.release, "] release");
    co_return {Kind::disabled};
  }

  const auto remote = co_await m_container.get(appUpdateRepositoryProvider).getLatestVersion();
  if (!remote) {
    loggy.warning("failed to get latest version: ", remote.error());
    co_return {.kind = Kind::error, .error = remote.error()};
  }

  const auto offered = SemanticVersion::parse(remote->version);
  const auto running = SemanticVersion::parse(app.version);
  if (!offered || !running) {
    // The running version is named only when the offered one could be read; if both are
    // unreadable, the error names the remote one.
    const auto error = std::make_exception_ptr(
        FormatError("Not a semantic version: " + (offered ? app.version : remote->version)));
    loggy.warning("error parsing versions", error);
    co_return {.kind = Kind::error, .error = AppUpdateFailure::unexpected(error)};
  }
  // Equal versions count as up to date, and build numbers play no part here, unlike in
  // isServerUpdateNewer.
  if (*offered <= *running) {
    loggy.info("already using latest version[", app.version, "], remote: [", remote->version, "]");
    co_return {Kind::notAvailable};
  }
  // The texts are compared, not the parsed versions: ignoring "1.7" does not cover "1.7.0", and a
  // later release is reported as available again.
  if (m_container.get(sharedPreferencesProvider).getLoose<QString>("ignored_release_version") ==
      remote->version) {
    loggy.debug("ignored release [", remote->version, "]");
    co_return {Kind::ignored, *remote};
  }
  loggy.debug("new version available: ", remote->version);
  co_return {Kind::available, *remote};
}

}  // namespace vesk
