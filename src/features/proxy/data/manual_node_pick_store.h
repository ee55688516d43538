// Remembers the user's pick across runs, and puts it back into the core. A failed write is swallowed.
#pragma once

#include "base/observable.h"
#include "features/proxy/data/auto_switch_pin.h"
#include "features/proxy/model/manual_node_pick.h"

namespace vesk {

struct PickOptions {
  bool countryAuto = false;
  QString scopedCountry;  // Replaces the node's own country, unless empty or "all".
};

class ManualNodePickStore : public Owner {
public:
  explicit ManualNodePickStore(Container& container);

  // The name of the node that was picked by hand; none for no pick, or one of a whole country.
  const State<std::optional<QString>> handPickedNodeNameNotifier;

  Observable<std::optional<ManualNodePick>> pick() const { return m_pick; }
  std::optional<ManualNodePick> load() const { return m_pick.get(); }

  void remember(const OutboundInfo& outbound, const PickOptions& options = {});  // A group clears the pick.
  void rememberPlatformNode(const QString& name, const QString& cc, const PickOptions& options = {});
  void rememberCountry(const QString& code);  // "all" clears the pick.
  void clear();
  void write(const std::optional<ManualNodePick>& pick);  // As it is, to undo a change.

  // One restore runs at a time, and the calls that arrive meanwhile cause one more.
  Task<void> restoreIntoCore();
  // While true, a restore may still move the core's selector: its second look comes seconds after the start.
  Observable<bool> restoring() const { return m_restoring; }

  // For a caller that chooses nodes itself while there is no pick: those must not become the user's.
  void stopAdoptingCoreSelection() { m_adopts = false; }

private:
  void rememberNode(ManualNodePick pick, const PickOptions& options);
  void publish(const std::optional<ManualNodePick>& pick);

  Container& m_container;
  PreferenceStore& m_store;
  State<std::optional<ManualNodePick>> m_pick;
  bool m_adopts = true;
  State<bool> m_restoring{false};
  bool m_restoreWanted = false;
};

inline constexpr Provider<ManualNodePickStore> manualNodePickStoreProvider{"manualNodePickStoreProvider"};

}  // namespace vesk
