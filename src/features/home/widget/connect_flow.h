// What the connect button does with a tap: it guards against repeated taps, makes sure of a profile and of a
// node that answers before it connects, and gives up on an attempt that is not through after ten seconds.
// The connection itself is ConnectionNotifier's.
#pragma once

#include "base/timer.h"
#include "features/home/model/connect_rules.h"

namespace vesk {

class ConnectFlow : public Owner {
public:
  // Shows a short message by the button; `floating` ones replace what is shown.
  using Tell = std::function<void(QString message, Duration duration, bool floating)>;

  ConnectFlow(Container& container, Lifetime button, Tell tell);

  void tap();
  Observable<int> connectingSeconds() const { return m_seconds; }

private:
  Task<void> debounced(TapAction action);
  Task<void> run(TapAction action);
  Task<void> connect();
  Task<bool> nodeCheckPasses();
  void followStatus(bool connecting);
  void tick();

  Container& m_container;
  Tell m_tell;
  bool m_guard = false;
  State<int> m_seconds{0};
  Timer m_timer;
};

}  // namespace vesk
