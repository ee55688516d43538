// The nodes through which the core can reach a blocked service, and the one that worked last.
#pragma once

#include "base/container.h"
#include "core/recovery/control_recovery_config.h"

namespace vesk {

class PreferenceStore;

class RecoveryRoutes {
public:
  explicit RecoveryRoutes(Container& container);

  // The stored configuration, or the seed while no document has been accepted. A damaged one is disabled.
  std::optional<ControlRecoveryConfig> controlRecoveryConfig() const;
  QStringList dynamicBootstrapNodes() const;

  // Node links, best first.
  QStringList recoveryCandidates() const;
  void rememberRecoveryNode(const QString& link);

private:
  PreferenceStore& m_store;
  std::optional<ControlRecoveryConfig> m_seed;
};

inline constexpr Provider<RecoveryRoutes> recoveryRoutesProvider{"recoveryRoutesProvider"};

}  // namespace vesk
