#include "app/node_picker_wiring.h"

#include "features/checkout/data/pending_order_watcher.h"
#include "features/nodes/notifier/node_actions.h"
#include "features/shell/widget/navigation.h"

namespace vesk {

void connectNodePicker(Container& container) {
  NodePickerHooks& hooks = container.get(nodePickerHooksProvider);
  hooks.showNodesPage = [&container] { container.get(navigationProvider).go(Page::nodes); };
  if (const auto& showPlansSheet = container.get(destinationsProvider).showPlansSheet)
    hooks.showPlansSheet = std::bind_front(showPlansSheet, std::ref(container));
  hooks.checkPendingOrder = [&container] {
    container.get(pendingOrderWatcherProvider).checkPendingSilently();
  };
}

}  // namespace vesk
