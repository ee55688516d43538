#include "features/nodes/widget/node_region_map_card.h"

#include "features/connection/model/connection_status.h"
#include "features/nodes/model/node_titles.h"
#include "features/nodes/notifier/node_actions.h"
#include "features/nodes/widget/node_marks.h"
#include "features/nodes/widget/world_map.h"
#include "features/proxy/widget/ip_badges.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kBarHeight = 54;

View nodeBar(Container& container, const Observable<PlatformNode>& node) {
  const NodeChoice& choice = container.get(nodeChoiceProvider);
  const Observable<int> delay = [&latencies = container.get(nodeLatenciesProvider), node] {
    return latencies.of(node.get());
  };
  const auto title = [node] {
    return node.get().name.isEmpty() ? serviceText("nsSwitchPrompt") : nodeTitle(node.get());
  };
  const View details =
      row(text([&choice] { return choiceMode(choice); }, Type::caption),
          latencyLabel(delay).fontSize(12).visibleWhile([delay] { return delay.get() != 0; }));
  const auto& showNodes = container.get(nodePickerHooksProvider).showNodesPage;
  const View change =
      tonalButton(live("nsSwitchBtn"), showNodes).minHeight(32).height(32).padding(14, 0).fontSize(13);
  return row(ipCountryFlag(node.map(&PlatformNode::cc), 36),
             column(text(title).font(14, 700).named("current_node"), details.spacing(8)).maxLines(1).expand(),
             change.named("node_switch").visibleWhile(bool(showNodes)))
      .spacing(8)
      .padding(10, 0)
      .height(kBarHeight)
      .background(colors::surfaceContainer);
}

}  // namespace

View nodeRegionMapCard(Container& container, int height) {
  const Observable<PlatformNode> node =
      container.get(nodeChoiceProvider).selectedPlatformNodeNotifier().map([](const auto& selected) {
        return selected.value_or(PlatformNode());
      });
  const Observable<Color> tint = container.get(serviceRunningProvider).map([](bool connected) {
    return connected ? ConnectionButtonTheme::connectedColor : ConnectionButtonTheme::idleColor;
  });
  const View map =
      worldMap(node.map(&PlatformNode::cc), tint).height(height - kBarHeight).accessibleName([node] {
        return regionTitle(node.get().cc);
      });
  return column(map, nodeBar(container, node))
      .radius(16)
      .clip()
      .background(colors::surfaceContainerLow)
      .named("node_map_card");
}

}  // namespace vesk
