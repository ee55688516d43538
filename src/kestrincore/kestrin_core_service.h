// The one object through which the client drives the proxy core.
//
// What the core refuses is a failure value. Where not said otherwise, a call that fails throws its GrpcError,
// and one before the first setup throws a StateError.
#pragma once

#include "base/clock.h"
#include "base/observable.h"
#include "base/single_flight.h"
#include "kestrincore/core_hooks.h"
#include "kestrincore/core_interface.h"
#include "kestrincore/core_listeners.h"
#include "kestrincore/model/singbox_config_option.h"

namespace vesk {

// Changes whenever the core has been set up, started or restarted, so that its watchers subscribe anew.
class CoreRestartSignal {
public:
  void restart() { m_count.set(m_count.get() + 1); }
  Observable<int> value() const { return m_count; }

private:
  State<int> m_count;
};

inline constexpr Provider<CoreRestartSignal> coreRestartSignalProvider{"coreRestartSignalProvider"};

using CoreResult = Result<void, QString>;

class KestrinCoreService : public Owner {
public:
  explicit KestrinCoreService(Container& container);

  // Lifecycle. None of these has a time limit, but a start or restart is called off when `wanted` ends: it
  // then fails, and the core is left as the call found it or as a stop leaves it.
  Task<void> init();         // A setup that shows its failure as a toast.
  Task<CoreResult> setup();  // Never throws. Callers that overlap share one.
  Task<CoreResult> changeOptions(SingboxConfigOption options);
  Task<Result<void, ConnectionFailure>> start(QString configPath, QString configName, bool disableMemoryLimit,
                                              Lifetime wanted = {});
  Task<CoreResult> restart(QString configPath, QString configName, bool disableMemoryLimit,
                           Lifetime wanted = {});
  Task<CoreResult> stop();

  // "vpn" or "notif" for a missing permission; a desktop asks for neither.
  QString ensurePermissions() const { return "ok"; }

  // Listening subscribes to the core anew, and gives the latest published status at once.
  Stream<CoreStatus> watchStatus();
  const CoreStatus& currentStatus() const { return m_listeners.currentStatus(); }

  Stream<LogMessage> watchLogs() const { return m_listeners.logs(); }
  Stream<SystemInfo> watchStats() const;

  // Both are throttled, and end at once before the first setup. The second begins with the last list seen.
  Stream<std::optional<OutboundGroup>> watchGroup() const;
  Stream<OutboundGroupList> watchActiveGroups();

  Task<CoreResult> selectOutbound(QString groupTag, QString outboundTag);
  Task<CoreResult> urlTest(QString tag);  // The delays arrive through the group streams.

  Task<std::optional<OutboundGroupList>> parseOutbounds(QString configPath);  // None on any error.
  Task<CoreResult> validateConfigByPath(QString configPath, QString tempPath);
  Task<Result<QString, QString>> generateFullConfigByPath(QString configPath);
  Task<WarpResponse> generateWarpConfig(WarpRequest request);

  const CoreInterface& coreInterface() const { return m_core; }

private:
  Task<CoreResult> setUpAndListen();

  // Start or Restart within the hand-shake. Fails with the text for a hand-shake that did.
  Task<Result<CoreInfoResponse, QString>> launch(StartRequest request, Lifetime wanted);
  ConnectionFailure takeRefusedStart(const CoreInfoResponse& response);
  ConnectionFailure failureOfStart(const GrpcError& error);
  bool isRootMode() const;

  Container& m_container;
  Clock& m_clock;
  CoreHooks& m_hooks;
  CoreRestartSignal& m_restartSignal;
  CoreInterface m_core;
  CoreListeners m_listeners{this};
  SingleFlight<CoreResult> m_setup{this};
  Json m_baseOptions;  // As last sent by changeOptions.
  OutboundGroupList m_lastActiveGroups;
};

inline constexpr Provider<KestrinCoreService> kestrinCoreServiceProvider{"kestrinCoreServiceProvider"};

}  // namespace vesk
