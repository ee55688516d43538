// Turns "connect with this profile" into calls on the core, in their order and with one retry on each road.
// Which calls may overlap is the notifier's business.
#pragma once

#include "features/connection/model/connection_status.h"
#include "features/profile/model/profile_entity.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {

struct NetIsp;

using ConnectionResult = Result<void, ConnectionFailure>;

class ConnectionRepository : public Owner {
public:
  explicit ConnectionRepository(Container& container);

  Stream<ConnectionStatus> watchConnectionStatus();

  Task<ConnectionResult> connect(ProfileEntity profile, bool disableMemoryLimit);
  Task<ConnectionResult> reconnect(ProfileEntity profile, bool disableMemoryLimit);
  Task<ConnectionResult> disconnect();

  // The connect or reconnect under way ends without bringing the core up: before it reaches the core, or by
  // calling off the core's start. A disconnect does this first; a newer connect or reconnect only voids one
  // that has not reached the core, as the core may already be up with it.
  void withdrawLaunch() {
    m_wanted.renewLife();
    m_calls.renewLife();
  }

  // The record last handed to the core for a connection.
  const std::optional<SingboxConfigOption>& lastAppliedOptions() const { return m_lastAppliedOptions; }

private:
  enum class Setup { once, none };
  struct Launch {
    bool isWithdrawn() const { return wanted.ended(); }

    QString path;
    QString name;
    bool disableMemoryLimit;
    Lifetime wanted;
    Lifetime call;  // Calls off the core's start when it ends.
  };

  Task<Result<Launch, ConnectionFailure>> prepare(ProfileEntity profile, bool disableMemoryLimit,
                                                  Setup setUp);
  ConnectionResult ensurePermissions() const;
  Task<ConnectionResult> setup();
  Task<ConnectionResult> applyConfigOption(ProfileEntity profile);
  Task<QString> corePath(ProfileEntity profile, Task<NetIsp> network);

  Task<ConnectionResult> start(Launch launch);
  Task<ConnectionResult> restart(Launch launch);
  Task<ConnectionResult> stopAndStart(QString event, Launch launch);

  Container& m_container;
  Clock& m_clock;
  KestrinCoreService& m_core;
  bool m_isSetUp = false;
  Owner m_wanted;
  Owner m_calls;
  std::optional<SingboxConfigOption> m_lastAppliedOptions;
};

inline constexpr Provider<ConnectionRepository> connectionRepositoryProvider{"connectionRepositoryProvider"};

}  // namespace vesk
