// One run that moves the core's selector to the remembered pick, or away from a node that has timed out.
#pragma once

#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/data/proxy_repository.h"

namespace vesk {

class PickRestore : public Owner {
public:
  // With `adopts`, a node that the core has selected becomes the pick when there is none.
  PickRestore(Container& container, ManualNodePickStore& picks, bool adopts);

  Task<void> run();

private:
  Task<void> restoreOnce(OutboundGroup group);
  Task<void> withoutPick(OutboundGroup group);
  Task<void> withoutMatch(OutboundGroup group, ManualNodePick pick);
  Task<void> secondLook(QString restoredTag);

  // The first group with a member that passes the test. Throws a TimeoutError after `limit`.
  Task<OutboundGroup> groupWith(bool (*test)(const OutboundInfo&), Duration limit);

  ProxyRepository& m_repository;
  Clock& m_clock;
  ManualNodePickStore& m_picks;
  AutoSwitchPin m_pin;
  bool m_adopts;
};

}  // namespace vesk
