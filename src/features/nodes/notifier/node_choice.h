// The node that the user connects through: chosen automatically or by hand, remembered, and kept in step with
// the core's selector. The nodes are NodeDirectory's, and their delays NodeLatencies'.
#pragma once

#include "features/nodes/data/node_uses.h"
#include "features/nodes/notifier/node_latencies.h"
#include "features/proxy/data/manual_node_pick_store.h"

namespace vesk {

struct RankedNode {
  PlatformNode node;
  int delay = 0;
};

class NodeChoice : public Owner {
public:
  explicit NodeChoice(Container& container);

  // While connected, the node that the core uses; else the one that it will use.
  Observable<std::optional<PlatformNode>> selectedPlatformNodeNotifier() const { return m_selected; }
  Observable<std::optional<QString>> handPickedNodeNameNotifier() const;
  Observable<bool> autoSelectNodeNotifier() const;
  Observable<QString> autoSelectRegionCcNotifier() const;  // "all" or a country's code.

  // A placeholder when no node qualifies.
  RankedNode findBestReachablePlatformNode(const QString& excludedName,
                                           const std::optional<QString>& regionCc) const;

  // Turn the automatic choice on for the region: with that node, or with the region's best.
  Task<void> syncAutoSelectedPlatformNode(PlatformNode node, QString regionCc, bool showSnackBar = false);
  Task<void> chooseAutomatically(QString regionCc);

  Task<void> pickByHand(PlatformNode node);  // Not for a locked node.
  void reset();                              // At sign-out: forgets the pick, its pin and the counts.

  PlatformNodes frequent(qsizetype count) const;

private:
  void reconsider();
  void takeConnection(bool running);
  void chooseBest();
  void followCoreSoon();
  void followCore();

  std::optional<PlatformNode> best() const;
  std::optional<PlatformNode> resolvePick() const;
  Task<bool> select(PlatformNode node);
  Task<bool> selectAutomatically(PlatformNode node);
  bool isRunning() const { return m_running.get(); }

  Container& m_container;
  NodeDirectory& m_directory;
  NodeLatencies& m_latencies;
  ManualNodePickStore& m_picks;
  Observable<bool> m_running;
  NodeUses m_uses;
  State<std::optional<PlatformNode>> m_selected;
  Timer m_settling;
  bool m_coreAwaitsChoice = false;  // It has started, and runs a node of its own choosing.
  bool m_choseBlind = false;        // Before the node had a delay.
};

inline constexpr Provider<NodeChoice> nodeChoiceProvider{"nodeChoiceProvider"};

}  // namespace vesk
