// The core's lifecycle. The other operations are in core_operations.cpp.
#include "kestrincore/kestrin_core_service.h"

#include "core/app_info/app_info.h"
#include "core/localization/auth_i18n.h"
#include "core/logger/logger.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/preferences/general_preferences.h"
#include "kestrincore/options/config_options.h"
#include "kestrincore/options/user_routing.h"

namespace vesk {
namespace {

constexpr Logger loggy{"KestrinCoreService"};
constexpr int kLongestReportedError = 400;
constexpr const char* kCalledOff = "the start was called off";
constexpr const char* kVpnFailText =
    "建立 VPN 失败：请先关闭其它 VPN/代理应用(如小火箭/Clash 等，安卓同时只能开一个 "
    "VPN)，再到系统设置授予本应用 VPN 权限后重试；仍不行可重启手机清除卡住的 VPN 状态。";

QString refusalText(const CoreInfoResponse& response) {
  return concat(response.messageType, " ", response.message);
}

QString detailOr(const GrpcError& error, const QString& prefix) {
  return error.detail().isEmpty() ? prefix + error.message() : error.detail();
}

}  // namespace

KestrinCoreService::KestrinCoreService(Container& container)
    : m_container(container),
      m_clock(container.get(clockProvider)),
      m_hooks(container.get(coreHooksProvider)),
      m_restartSignal(container.get(coreRestartSignalProvider)),
      m_core(this, container.get(coreLocationProvider)) {}

Task<void> KestrinCoreService::init() {
  if (const CoreResult result = co_await setup(); !result) {
    loggy.error(result.error());
    m_listeners.publish(CoreStatus::stopped());
    m_container.get(inAppNotificationControllerProvider).showErrorToast(result.error());
    co_return;
  }
  loggy.info("Kestrin-core setup done");
  m_restartSignal.restart();
}

// Two probes that fail side by side would each have the library set up, the second under the first's feet.
Task<CoreResult> KestrinCoreService::setup() {
  return m_setup.run([this] {
    return exceptionHandler(setUpAndListen(), [](const ErrorPtr& error) { return toText(error); });
  });
}

Task<CoreResult> KestrinCoreService::setUpAndListen() {
  const CoreResult result = co_await m_core.setup(m_container.get(appDirectoriesProvider),
                                                  m_container.get(debugModeNotifierProvider).get());
  if (!result) co_return result;
  m_listeners.startListeningLogs(m_core.client(), m_container.get(ConfigOptions::logLevel).get());
  m_listeners.publish(CoreStatus(currentStatus()));
  m_listeners.startListeningStatus(m_core.client());
  co_return {};
}

Stream<CoreStatus> KestrinCoreService::watchStatus() {
  return Stream<CoreStatus>([this](const Sink<CoreStatus>& sink) {
    if (const auto listening = attempt([this] { m_listeners.startListeningStatus(m_core.client()); });
        !listening) {
      sink.addError(listening.error());
      return sink.close();
    }
    m_listeners.statuses().listen(sink.lifetime(), [sink](const CoreStatus& status) { sink.add(status); });
  });
}

Task<CoreResult> KestrinCoreService::changeOptions(SingboxConfigOption options) {
  Json json = options.toJson();
  json.erase("rules");
  if (m_container.get(sharedPreferencesProvider).isOpen()) {
    json["custom-rules"] = CustomRoutingStore::buildCoreRulesPayload(m_container);
  }
  m_baseOptions = json;
  loggy.debug("changing options");
  try {
    // The core expects them twice: for its foreground and for its background side.
    const CoreInfoResponse response = co_await m_core.client().changeKestrinSettings(json);
    if (response.messageType != MessageType::empty) co_return fail(refusalText(response));
    co_await m_core.client().changeKestrinSettings(json);
  } catch (const GrpcError& error) {
    if (error.code() != GrpcCode::unavailable) throw;
    loggy.debug("background core is not started yet! ", error.message());
  }
  co_return {};
}

Task<Result<void, ConnectionFailure>> KestrinCoreService::start(QString configPath, QString configName,
                                                                bool disableMemoryLimit, Lifetime wanted) {
  m_listeners.setAndPublish(CoreStatus::starting());
  loggy.debug("starting");
  const auto outcome = co_await settled(launch({configPath, configName, disableMemoryLimit}, wanted));
  if (!outcome || !*outcome) {
    m_listeners.setAndPublish(CoreStatus::stopped());
    if (outcome) co_return fail(ConnectionFailure::unexpected(outcome->error()));
    if (wanted.ended()) co_return fail(ConnectionFailure::unexpected(kCalledOff));  // Not the core's fault.
    const auto error = asGrpcError(outcome.error());
    if (!error) std::rethrow_exception(outcome.error());
    co_return fail(failureOfStart(*error));
  }

  const CoreInfoResponse& response = **outcome;
  if (response.messageType != MessageType::empty && response.messageType != MessageType::alreadyStarted) {
    co_return fail(takeRefusedStart(response));
  }
  m_listeners.setAndPublish(CoreStatus::fromCoreInfo(response));
  co_return {};
}

Task<CoreResult> KestrinCoreService::restart(QString configPath, QString configName, bool disableMemoryLimit,
                                             Lifetime wanted) {
  loggy.debug("restarting");
  m_listeners.isRestarting = true;
  const Finally done([this] { m_listeners.isRestarting = false; });
  try {
    const auto response =
        co_await launch({configPath, configName, disableMemoryLimit, /*delayStart=*/true}, wanted);
    if (!response) co_return fail(response.error());
    if (response->messageType != MessageType::empty || response->coreState != CoreState::started) {
      co_return fail(refusalText(*response));
    }
    m_listeners.setAndPublish(CoreStatus::fromCoreInfo(*response));
  } catch (const GrpcError& error) {
    if (wanted.ended()) co_return fail(kCalledOff);
    loggy.error("failed to restart bg core: ", error.message());
    // A core may take its connections down with it while it restarts.
    if (!error.wasDropped()) co_return fail(detailOr(error, "failed to restart core: "));
  }
  co_return {};
}

Task<CoreResult> KestrinCoreService::stop() {
  loggy.debug("stopping");
  CoreResult result;
  // A connection that broke just before may have lost the call on its way, and the core would run on; a core
  // that did stop answers the second call as already stopped.
  for (int call = 1; call <= 2; ++call) {
    try {
      co_await m_core.client().stop();
    } catch (const GrpcError& error) {
      if (error.wasDropped() && call == 1) continue;
      if (!error.wasDropped() && !error.couldNotConnect()) {
        loggy.error("failed to stop bg core: ", error.message());
        result = fail(detailOr(error, "failed to stop core: "));
      }
    } catch (const StateError& neverSetUp) {
      loggy.error("failed to stop bg core: ", neverSetUp.message());
    }
    break;
  }
  m_listeners.setAndPublish(CoreStatus::stopped());
  co_return result;
}

Task<Result<CoreInfoResponse, QString>> KestrinCoreService::launch(StartRequest request, Lifetime wanted) {
  StartHandshake* const handshake = m_hooks.handshake;
  Result<CoreInfoResponse> response;
  try {
    const CoreResult prepared =
        handshake ? co_await handshake->prepare(m_core.client(), m_baseOptions) : CoreResult();
    if (!prepared) co_return fail("Transport policy preparation failed: " + prepared.error());
    response = co_await (request.delayStart ? m_core.client().restart(wanted, request)
                                            : m_core.client().start(wanted, request));
  } catch (const GrpcError&) {
    response = fail(std::current_exception());
  }

  const bool accepted = response && response->messageType == MessageType::empty;
  if (handshake) co_await handshake->conclude(response ? response->message : QString(), accepted);
  m_restartSignal.restart();
  if (!response) std::rethrow_exception(response.error());
  co_return *response;
}

ConnectionFailure KestrinCoreService::takeRefusedStart(const CoreInfoResponse& response) {
  const bool denied =
      !isRootMode() && response.message.contains("denied") && !isRootTunError(response.message);
  const auto status = CoreStatus::stopped(denied ? CoreAlert::requestVPNPermission : CoreAlert::startFailed,
                                          "failed to start core " + refusalText(response));
  m_listeners.setAndPublish(status);
  return *status.getCoreAlert();
}

ConnectionFailure KestrinCoreService::failureOfStart(const GrpcError& error) {
  loggy.error("failed to start bg core: ", error.message());
  if (error.code() == GrpcCode::unavailable)
    return ConnectionFailure::unexpected("background core is not started yet!");

  const QString detail = error.detail().trimmed();
  const AppInfoEntity& app = m_container.get(appInfoProvider);
  m_hooks.reportClientEvent("core_start_fail",
                            {{"platform", "windows"},
                             {"os", app.operatingSystemVersion},
                             {"app", concat(app.version, "+", app.buildNumber)},
                             {"where", "core_start_grpc"},
                             {"err", detail.isEmpty() ? "empty" : truncated(detail, kLongestReportedError)}});

  if (!isRootMode() && isVpnPermissionError(detail)) {
    return ConnectionFailure::missingVpnPermission(serviceTextOr("coreVpnFail", kVpnFailText));
  }
  return ConnectionFailure::unexpected(
      concat("failed to start background core", detail.isEmpty() ? "" : ": ", detail));
}

bool KestrinCoreService::isRootMode() const {
  return m_container.get(Preferences::rootModeEnabled).get();
}

}  // namespace vesk
