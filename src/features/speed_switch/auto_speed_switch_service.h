// Joins the speed switch to the core's selector while connected. A node that was picked by hand is never
// left.
#pragma once

#include "base/observable.h"
#include "base/timer.h"
#include "features/proxy/model/active_node.h"
#include "features/speed_switch/speed_switch_controller.h"

namespace vesk {

class AutoSpeedSwitchService : public Owner {
public:
  explicit AutoSpeedSwitchService(Container& container);

  // The node that the last switch selected.
  Observable<std::optional<OutboundInfo>> lastAutoSwitchedNodeNotifier() const { return m_lastSwitched; }

  void start();
  void stop();
  Task<void> onThroughputWindow(ActiveNode node, double mbps);  // Never throws.

private:
  void subscribe();
  void resubscribeLater(const QString& reason);
  bool isSwitchedOff() const;
  SpeedWindow windowOf(const ActiveNode& node, double mbps) const;
  QList<SwitchCandidate> candidates() const;
  Task<bool> switchTo(SwitchCandidate candidate);

  Container& m_container;
  AutoSpeedSwitchController m_controller;
  State<std::optional<OutboundInfo>> m_lastSwitched;
  OutboundGroup m_group;  // Empty while unknown.
  Owner m_subscription{this};
  Timer m_resubscribe;
  int m_resubscribeAttempts = 0;
};

inline constexpr Provider<AutoSpeedSwitchService> autoSpeedSwitchServiceProvider{
    "autoSpeedSwitchServiceProvider"};

}  // namespace vesk
