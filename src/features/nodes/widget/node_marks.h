// The small parts that the nodes page, the strip and the map card show of a node.
#pragma once

#include "features/nodes/notifier/node_choice.h"
#include "ui/view/view.h"

namespace vesk {

View tierPill(const PlatformNode& node);  // No view for a node that the catalogue does not list.
View latencyLabel(Observable<int> delay);

Observable<int> delayOf(Container& container, const PlatformNode& node);
Observable<bool> isSelectedNode(Container& container, const PlatformNode& node);
Observable<bool> isAutomaticIn(Container& container, const QString& regionCc);

// "Auto", "Japan · Auto" or "Selected".
QString choiceMode(const NodeChoice& choice);

}  // namespace vesk
