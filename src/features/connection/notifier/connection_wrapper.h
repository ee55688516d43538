// What the connection does by itself once the interface is up: it connects at the start if the user asked for
// that, and reconnects when the core's options change.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class ConnectionNotifier;

class ConnectionWrapper : public Owner {
public:
  explicit ConnectionWrapper(Container& container);

private:
  Task<void> connectOnStart();
  Task<void> reconnectForOptions();

  Container& m_container;
  ConnectionNotifier& m_connection;
};

inline constexpr Provider<ConnectionWrapper> connectionWrapperProvider{"connectionWrapperProvider"};

}  // namespace vesk
