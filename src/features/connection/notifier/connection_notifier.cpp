#include "features/connection/notifier/connection_notifier.h"

#include "core/haptic/haptic_service.h"
#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "core/network/control_plane_http.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/connection/data/connection_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "kestrincore/options/config_options.h"
#include "platform/freed_memory.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ConnectionNotifier"};

bool isSameContent(const ProfileEntity& profile, const std::optional<ProfileEntity>& other) {
  return other && other->id == profile.id && other->lastUpdate == profile.lastUpdate;
}

}  // namespace

// Following the core and the profile

ConnectionNotifier::ConnectionNotifier(Container& container)
    : m_container(container),
      m_repository(container.get(connectionRepositoryProvider)),
      m_advisor(container) {
  m_state.listen(this, [this] { m_container.get(serviceRunningProvider).set(is(Kind::connected)); });
  container.get(ConfigOptions::controlPort).listen(this, [this] {
    if (is(Kind::connected)) routeControlPlane(true);
  });
  container.get(activeProfileProvider).profile().listen(this, [this](const auto& before, const auto&) {
    if (!m_profileInUse) m_profileInUse = before;
    followProfile();
  });
  container.get(coreRestartSignalProvider).value().listen(this, [this] { subscribe(); });
  subscribe();
}

bool ConnectionNotifier::is(Kind kind) const {
  return m_state.get().hasValue() && m_state.get().value().kind == kind;
}

// The last status stands until the new subscription delivers one.
void ConnectionNotifier::subscribe() {
  m_subscription.renewLife();
  m_repository.watchConnectionStatus().listen(m_subscription,
                                              [this](const auto& status) { takeStatus(status); });
}

void ConnectionNotifier::takeStatus(const ConnectionStatus& status) {
  const bool connected = status.kind == Kind::connected;
  routeControlPlane(connected);
  if (status.connectionFailure) m_container.get(Preferences::startedByUser).update(false);
  if (connected && !is(Kind::connected)) m_advisor.resetWarpFailStreak();
  loggy.info("connection status: ", status.format());
  // What the connection used has been freed by now, and the allocator would keep it for the process.
  const bool ended = status.kind == Kind::disconnected && m_state.get().hasValue() && !is(Kind::disconnected);
  if (ended) m_allocator.enqueue(returnFreedMemory);
  m_state.set(status);
  followProfile();
}

void ConnectionNotifier::routeControlPlane(bool connected) {
  const int port = m_container.get(ConfigOptions::controlPort).get();
  m_container.get(controlPlaneHttpProvider)
      .setEndpointProxyPort(connected ? std::optional(port) : std::nullopt);
}

// Looks whenever it could act, so that a change during a connect or a restart is not lost.
Task<void> ConnectionNotifier::followProfile() {
  const auto isAtRest = [this] { return m_profileInUse && is(Kind::connected) && !m_reconnectInFlight; };
  if (!isAtRest()) co_return;
  const auto active = co_await m_container.get(activeProfileProvider).future();
  if (isAtRest() && !isSameContent(*m_profileInUse, active))
    reconnect(active, {.silent = active.has_value()});
}

Task<void> ConnectionNotifier::firstStatus() {
  co_await m_state.until([](const auto& state) { return !state.isLoading(); });
}

Task<bool> ConnectionNotifier::serviceRunning() {
  co_await firstStatus();
  co_return is(Kind::connected);
}

// Connecting and disconnecting

Task<void> ConnectionNotifier::toggleConnection() {
  if (is(Kind::connecting) || is(Kind::disconnecting)) {
    loggy.warning("switching status, debounce");
  } else if (is(Kind::connected)) {
    m_container.get(hapticServiceProvider).mediumImpact();
    co_await m_container.get(Preferences::startedByUser).update(false);
    co_await disconnect();
  } else {
    co_await retryConnection();
  }
}

Task<void> ConnectionNotifier::retryConnection() {
  const auto mayConnect = [this] { return is(Kind::disconnected) || m_state.get().hasError(); };
  if (!mayConnect()) co_return;
  m_container.get(hapticServiceProvider).lightImpact();
  if (is(Kind::disconnected)) co_await m_container.get(Preferences::startedByUser).update(true);
  // Another call may have connected while the flag was written, and a second connect would restart the core.
  if (mayConnect()) connect();
}

Task<void> ConnectionNotifier::mayConnect() {
  co_await firstStatus();
  if (is(Kind::disconnected)) connect();
}

// An error state says nothing about the core, so that is asked too.
Task<void> ConnectionNotifier::abortConnection() {
  ++m_attempts;
  m_repository.withdrawLaunch();
  const CoreState core = m_container.get(kestrinCoreServiceProvider).currentStatus().state;
  if (!is(Kind::connected) && !is(Kind::connecting) && core != CoreState::started &&
      core != CoreState::starting) {
    co_return;
  }
  loggy.debug("aborting connection");
  co_await disconnect();
}

void ConnectionNotifier::connect() {
  m_connectGuard.run(
      [this] { return connectThrottled(); },
      [] { loggy.debug("connect called while another connect/disconnect is still running, ignoring"); });
}

Task<void> ConnectionNotifier::connectThrottled() {
  const int attempt = ++m_attempts;
  const auto profile = co_await m_container.get(activeProfileProvider).future();
  if (!profile) co_return loggy.info("no active profile, not connecting");
  if (attempt != m_attempts) co_return;

  m_profileInUse = profile;
  const auto result =
      co_await m_repository.connect(*profile, m_container.get(Preferences::disableMemoryLimit).get());
  if (!result && attempt == m_attempts) handleConnectFailure(result.error(), attempt);
}

Task<void> ConnectionNotifier::disconnect() {
  ++m_attempts;
  const auto result = co_await m_repository.disconnect();
  if (result) co_return;
  loggy.warning("error disconnecting: ", result.error());
  m_container.get(connectionDialogsProvider).showCustomAlertFromErr(result.error().present(t()));
  setError(result.error());
}

// Reconnecting

Task<void> ConnectionNotifier::reconnect(std::optional<ProfileEntity> profile, ReconnectOptions options) {
  while (const auto running = m_reconnectInFlight) {
    if (profile && !options.requireApplied && running->target == targetOf(profile)) {
      loggy.info("reconnect already in flight for profile ", profile->id, ", coalescing");
      co_return co_await running->done;
    }
    loggy.info("waiting for in-flight reconnect (", running->target.profileId, ") before reconnecting (",
               targetOf(profile).profileId, ")");
    co_await running->done;
  }

  const Completer<void> done;
  m_reconnectInFlight = {targetOf(profile), done.task()};
  const Finally release([&] {
    m_reconnectInFlight.reset();
    done.complete();
    followProfile();
  });
  co_await doReconnect(profile, options);
}

Task<void> ConnectionNotifier::doReconnect(std::optional<ProfileEntity> profile, ReconnectOptions options) {
  const auto notApplied = [&](const char* reason) {
    if (options.requireApplied) throw StateError(reason);
  };
  if (!co_await serviceRunning()) co_return notApplied("reconnect skipped");
  m_profileInUse = profile;
  if (!profile) {
    loggy.info("no active profile, disconnecting");
    notApplied("no profile");
    co_return co_await disconnect();
  }

  loggy.info("active profile changed, reconnecting");
  const int attempt = ++m_attempts;
  m_reconnecting = true;
  const Finally over([this] { m_reconnecting = false; });
  co_await m_container.get(Preferences::startedByUser).update(true);
  if (attempt != m_attempts) co_return notApplied("reconnect skipped");
  const auto result =
      co_await m_repository.reconnect(*profile, m_container.get(Preferences::disableMemoryLimit).get());
  if (attempt != m_attempts) co_return notApplied("reconnect skipped");
  if (result) co_return;
  handleReconnectFailure(result.error(), options.silent);
  notApplied("reconnect failed");
}

ConnectionNotifier::Target ConnectionNotifier::targetOf(const std::optional<ProfileEntity>& profile) const {
  if (!profile) return {};
  return {profile->id, profile->lastUpdate, m_container.get(ConfigOptions::singboxConfigOptions).get()};
}

// Failures

Task<void> ConnectionNotifier::handleConnectFailure(ConnectionFailure failure, int attempt) {
  loggy.warning("error connecting: ", failure);
  const ConnectionErrorTexts texts = m_advisor.advise(failure);
  co_await m_advisor.showError(texts);
  loggy.warning(failure);
  m_advisor.reportCoreFail(failure, "connect", texts.hint);
  co_await m_advisor.maybeSuggestDisablingWarp(failure);

  // The dialog's Retry may have made a connection meanwhile.
  if (attempt == m_attempts) co_await m_container.get(Preferences::startedByUser).update(false);
  if (attempt == m_attempts) setError(failure);
}

Task<void> ConnectionNotifier::handleReconnectFailure(ConnectionFailure failure, bool silent) {
  loggy.warning("error reconnecting: ", failure);
  const ConnectionErrorTexts texts = m_advisor.advise(failure);
  if (silent) co_return m_advisor.reportCoreFail(failure, "reconnect_refresh", "suppressed_silent");

  m_advisor.reportCoreFail(failure, "reconnect", texts.hint);
  setError(failure);
  co_await m_advisor.showError(texts);
  co_await m_advisor.maybeSuggestDisablingWarp(failure);
}

void ConnectionNotifier::setError(const ConnectionFailure& failure) {
  m_state.set(AsyncValue<ConnectionStatus>::failed(std::make_exception_ptr(failure)));
}

}  // namespace vesk
