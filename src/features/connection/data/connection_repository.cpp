#include "features/connection/data/connection_repository.h"

#include "base/timer.h"
#include "core/logger/logger.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/connection/model/failure_texts.h"
#include "features/control_plane/data/client_events.h"
#include "features/healing/data/isp_line_filter.h"
#include "features/profile/data/profile_path_resolver.h"
#include "features/settings/data/config_option_repository.h"
#include "features/settings/notifier/warp_license_notifier.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ConnectionRepositoryImpl"};
constexpr Duration kPlainStopDelay = 350ms;  // A restart passes through a stop, which should not flicker.
constexpr Duration kRetryDelay = 800ms;

ConnectionStatus toConnectionStatus(const CoreStatus& status) {
  switch (status.state) {
    case CoreState::starting: return ConnectionStatus::connecting();
    case CoreState::started: return ConnectionStatus::connected();
    case CoreState::stopping: return ConnectionStatus::disconnecting();
    default: return ConnectionStatus::disconnected(status.getCoreAlert());
  }
}

ConnectionResult orUnexpected(const CoreResult& result) {
  return result.map_error([](const QString& text) { return ConnectionFailure::unexpected(text); });
}

}  // namespace

ConnectionRepository::ConnectionRepository(Container& container)
    : m_container(container),
      m_clock(container.get(clockProvider)),
      m_core(container.get(kestrinCoreServiceProvider)) {}

Stream<ConnectionStatus> ConnectionRepository::watchConnectionStatus() {
  return Stream<ConnectionStatus>([this](const Sink<ConnectionStatus>& sink) {
    const auto held = std::make_shared<Timer>(sink.lifetime(), m_clock);
    m_core.watchStatus().listen(sink.lifetime(), [sink, held](const CoreStatus& status) {
      const auto deliver = [sink, status] { sink.add(toConnectionStatus(status)); };
      held->stop();
      status.isPlainStop() ? held->start(kPlainStopDelay, deliver) : deliver();
    });
  });
}

Task<ConnectionResult> ConnectionRepository::connect(ProfileEntity profile, bool disableMemoryLimit) {
  const auto launch = co_await prepare(profile, disableMemoryLimit, Setup::once);
  if (!launch || launch->isWithdrawn()) co_return launch.map([](const Launch&) {});
  // After a failed reconnect the core may still run, and a start would leave it as it is.
  co_return co_await (m_core.currentStatus().state == CoreState::started ? restart(*launch) : start(*launch));
}

Task<ConnectionResult> ConnectionRepository::reconnect(ProfileEntity profile, bool disableMemoryLimit) {
  const auto launch = co_await prepare(profile, disableMemoryLimit, Setup::none);
  if (!launch || launch->isWithdrawn()) co_return launch.map([](const Launch&) {});
  co_return co_await restart(*launch);
}

Task<ConnectionResult> ConnectionRepository::disconnect() {
  withdrawLaunch();
  co_return orUnexpected(co_await m_core.stop());
}

Task<Result<ConnectionRepository::Launch, ConnectionFailure>> ConnectionRepository::prepare(
    ProfileEntity profile, bool disableMemoryLimit, Setup setUp) {
  m_wanted.renewLife();
  const Lifetime wanted = m_wanted;
  const Task<NetIsp> network = NetIsp::resolve(m_container);
  ConnectionResult result = ensurePermissions();
  if (result && setUp == Setup::once) result = co_await setup();
  if (result && !wanted.ended()) result = co_await applyConfigOption(profile);
  if (!result) co_return fail(result.error());
  co_return Launch{co_await corePath(profile, network), profile.name, disableMemoryLimit, wanted, m_calls};
}

Task<ConnectionResult> ConnectionRepository::start(Launch launch) {
  const ConnectionResult result =
      co_await m_core.start(launch.path, launch.name, launch.disableMemoryLimit, launch.call);
  if (result || !isBgCoreTimeout(result.error().message())) co_return result;

  loggy.warning("connect hit bg_core_timeout, retrying once: ", result.error());
  co_return co_await stopAndStart("bg_core_retry", launch);
}

Task<ConnectionResult> ConnectionRepository::restart(Launch launch) {
  const CoreResult restarted =
      co_await m_core.restart(launch.path, launch.name, launch.disableMemoryLimit, launch.call);
  if (restarted || !isVpnPermissionError(restarted.error())) co_return orUnexpected(restarted);

  // The previous run still holds the TUN interface.
  loggy.warning("reconnect hit a busy TUN slot, retrying via full stop→start: ", restarted.error());
  co_return co_await stopAndStart("tun_slot_retry", launch);
}

ConnectionResult ConnectionRepository::ensurePermissions() const {
  const QString missing = m_core.ensurePermissions();
  if (missing == "vpn") return fail(ConnectionFailure::missingVpnPermission());
  if (missing == "notif") return fail(ConnectionFailure::missingNotificationPermission());
  return {};
}

Task<ConnectionResult> ConnectionRepository::setup() {
  if (m_isSetUp) co_return {};
  loggy.debug("setting up singbox");
  const CoreResult result = co_await m_core.setup();
  m_isSetUp = result.has_value();
  co_return orUnexpected(result);
}

Task<ConnectionResult> ConnectionRepository::applyConfigOption(ProfileEntity profile) {
  const auto options =
      m_container.get(configOptionRepositoryProvider).fullOptionsOverrided(profile.profileOverride);
  if (!options) co_return fail(ConnectionFailure::invalidConfigOption(options.error()));
  try {
    WarpLicenseNotifier& license = m_container.get(warpLicenseNotifierProvider);
    if ((options->warp.enable || options->warp2.enable) && !license.get()) {
      if (!co_await m_container.get(connectionDialogsProvider).showWarpLicense()) {
        co_return fail(ConnectionFailure::missingWarpLicense());
      }
      co_await license.agree();
    }
    m_lastAppliedOptions = *options;
    co_await m_core.changeOptions(*options);  // A refusal does not stop the connection.
    co_return {};
  } catch (const std::exception&) {
    co_return fail(ConnectionFailure::unexpected(std::current_exception()));
  }
}

Task<QString> ConnectionRepository::corePath(ProfileEntity profile, Task<NetIsp> network) {
  const QString path = m_container.get(profilePathResolverProvider).file(profile.id);
  co_return co_await m_container.get(ispLineFilterProvider).apply(path, network);
}

Task<ConnectionResult> ConnectionRepository::stopAndStart(QString event, Launch launch) {
  co_await m_core.stop();
  co_await m_clock.delay(kRetryDelay);
  if (launch.isWithdrawn()) co_return {};
  const ConnectionResult result =
      co_await m_core.start(launch.path, launch.name, launch.disableMemoryLimit, launch.call);

  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail = events.sender({"platform", "os", "app"});
  detail["ok"] = result.has_value();
  if (!result) detail["err"] = truncated(result.error().message(), kLongestFailureText);
  events.reportClientEvent({event, detail});
  co_return result;
}

}  // namespace vesk
