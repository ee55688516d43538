// Turns "connect with this profile" into calls on the core, in their order and with one retry on each road.
// Which calls may overlap is the notifier's business.
#pragma once

#include "features/connection/model/connection_status.h"
#include "features/profile/model/profile_entity.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {

using ConnectionResult = Result<void, ConnectionFailure>;

class ConnectionRepository : public Owner {
public:
  explicit ConnectionRepository(Container& container);

  Stream<ConnectionStatus> watchConnectionStatus();

  Task<ConnectionResult> connect(ProfileEntity profile, bool disableMemoryLimit);
  Task<ConnectionResult> reconnect(ProfileEntity profile, bool disableMemoryLimit);
  Task<ConnectionResult> disconnect();

  // The record last handed to the core for a connection.
  const std::optional<SingboxConfigOption>& lastAppliedOptions() const { return m_lastAppliedOptions; }

private:
  ConnectionResult ensurePermissions() const;
  Task<ConnectionResult> setup();
  Task<ConnectionResult> applyConfigOption(ProfileEntity profile);
  QString corePath(const ProfileEntity& profile) const;
  Task<ConnectionResult> stopAndStart(QString event, QString path, QString name, bool disableMemoryLimit);

  Container& m_container;
  Clock& m_clock;
  KestrinCoreService& m_core;
  bool m_isSetUp = false;
  std::optional<SingboxConfigOption> m_lastAppliedOptions;
};

inline constexpr Provider<ConnectionRepository> connectionRepositoryProvider{"connectionRepositoryProvider"};

}  // namespace vesk
