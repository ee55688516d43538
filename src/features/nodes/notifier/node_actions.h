// What the picker's controls do. The work lives here, because a row may be gone before it has finished.
#pragma once

#include "features/nodes/notifier/node_choice.h"

namespace vesk {

// The ways out of the picker, which app/ connects. A control whose way is not connected stays hidden.
struct NodePickerHooks {
  std::function<void()> showNodesPage;
  std::function<void()> showDiagnostics;
  std::function<Task<void>(QString source, std::optional<QString> region)>
      showPlansSheet;  // Until it closes.
  std::function<void()> checkPendingOrder;
};

inline constexpr Provider<NodePickerHooks> nodePickerHooksProvider{"nodePickerHooksProvider"};

class NodeActions : public Owner {
public:
  // The view that asks. What follows the plans sheet depends on it, and on its being still there.
  struct Origin {
    enum class Kind { page, strip };

    Kind kind;
    Lifetime view;
  };

  explicit NodeActions(Container& container) : m_container(container) {}

  Task<void> tap(PlatformNode node, Origin origin);  // Picks it, or offers the plans when it is locked.
  Task<void> showUpgradeGuide(Origin origin);
  Task<void> speedTest();
  Task<void> refresh();

private:
  Task<void> offerPlans(QString source, std::optional<QString> region, Origin origin);

  Container& m_container;
};

inline constexpr Provider<NodeActions> nodeActionsProvider{"nodeActionsProvider"};

}  // namespace vesk
