// The one source of the connection's state, and the only way to start, restart and stop it.
//
// The state follows the core: loading until its first status, then disconnected, connecting, connected or
// disconnecting. Only a failed operation makes it an error, which the next status replaces.
#pragma once

#include "base/async_value.h"
#include "base/worker.h"
#include "features/connection/model/connection_status.h"
#include "features/connection/model/single_call.h"
#include "features/connection/notifier/failure_advisor.h"
#include "features/profile/model/profile_entity.h"
#include "kestrincore/model/singbox_config_option.h"

namespace vesk {

class ConnectionRepository;

struct ReconnectOptions {
  bool silent = false;          // A failure shows no dialog and leaves the state alone.
  bool requireApplied = false;  // Throws a StateError unless the core now runs the profile.
};

class ConnectionNotifier : public Owner {
public:
  using Kind = ConnectionStatus::Kind;

  explicit ConnectionNotifier(Container& container);

  Observable<AsyncValue<ConnectionStatus>> state() const { return m_state; }
  bool is(Kind kind) const;
  bool isReconnecting() const { return m_reconnecting; }

  // Whether it is connected, once the first status is known.
  Task<bool> serviceRunning();

  // These three only start a connect: when they end, it has neither come up nor failed.
  Task<void> toggleConnection();
  Task<void> retryConnection();  // The half of the toggle that connects.
  Task<void> mayConnect();       // Not on the user's word, and not after an error.

  Task<void> abortConnection();

  // Restarts a live connection with the profile, or ends it without one. Restarts run one at a time, and a
  // caller that would change nothing joins the one that runs.
  Task<void> reconnect(std::optional<ProfileEntity> profile, ReconnectOptions options = {});

private:
  // What a restart hands to the core.
  struct Target {
    std::optional<QString> profileId;
    DateTime profileStamp;
    SingboxConfigOption options;

    bool operator==(const Target&) const = default;
  };
  struct RunningReconnect {
    Target target;
    Task<void> done;
  };

  void subscribe();
  void takeStatus(const ConnectionStatus& status);
  void routeControlPlane(bool connected);
  Task<void> followProfile();
  Task<void> firstStatus();

  void connect();
  Task<void> connectThrottled();
  Task<void> disconnect();
  Task<void> doReconnect(std::optional<ProfileEntity> profile, ReconnectOptions options);
  Target targetOf(const std::optional<ProfileEntity>& profile) const;

  Task<void> handleConnectFailure(ConnectionFailure failure, int attempt);
  Task<void> handleReconnectFailure(ConnectionFailure failure, bool silent);
  void setError(const ConnectionFailure& failure);

  Container& m_container;
  ConnectionRepository& m_repository;
  State<AsyncValue<ConnectionStatus>> m_state;
  FailureAdvisor m_advisor;
  Owner m_subscription{this};

  SingleCall m_connectGuard{this};
  int m_attempts = 0;  // Every connect, restart and stop counts, and makes the ones before it void.
  std::optional<ProfileEntity> m_profileInUse;  // As last handed to the core.
  std::optional<RunningReconnect> m_reconnectInFlight;
  bool m_reconnecting = false;
  Worker m_allocator;  // Gives back what a connection used once it has ended.
};

inline constexpr Provider<ConnectionNotifier> connectionNotifierProvider{"connectionNotifierProvider"};

}  // namespace vesk
