// Watches the connection come up and drop: it keeps the connected time, starts the checks, and reports a drop
// that nobody asked for.
#pragma once

#include "base/clock.h"
#include "features/connection/model/connection_status.h"
#include "features/proxy/model/active_node.h"

namespace vesk {

class PreferenceStore;

class ConnectionGuard : public Owner {
public:
  explicit ConnectionGuard(Container& container);

private:
  using Status = AsyncValue<ConnectionStatus>;

  void react(const Status& before, const Status& now);
  void cameUp();
  void restoreConnectedAt();
  void dropped(const ConnectionStatus& status);

  Container& m_container;
  Clock& m_clock;
  PreferenceStore& m_store;
  std::optional<DateTime> m_connectedAt;
  const char* m_connectedAtSource = "unknown";
  ActiveNode m_lastNode;  // When a drop is noticed, the core no longer names it.
};

inline constexpr Provider<ConnectionGuard> connectionGuardProvider{"connectionGuardProvider"};

}  // namespace vesk
