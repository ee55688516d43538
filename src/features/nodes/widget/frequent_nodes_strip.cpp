#include "features/nodes/widget/frequent_nodes_strip.h"

#include "features/nodes/model/node_titles.h"
#include "features/nodes/notifier/node_actions.h"
#include "features/nodes/widget/node_marks.h"
#include "features/proxy/widget/ip_badges.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kWideFrom = 660;

View tile(View symbol, Text title, View detail, const Observable<bool>& chosen, Action onTap) {
  const View texts = column(text(std::move(title)).font(13, 600).maxLines(1), detail).spacing(2);
  return card(row(symbol, texts.expand()).spacing(8),
              [chosen] { return chosen.get() ? AppCardVariant::selected : AppCardVariant::neutral; })
      .padding(10, 0)
      .height(62)
      .radius(14)
      .checkedWhile(chosen, QAccessible::RadioButton)
      .onTap(std::move(onTap));
}

View automaticTile(Container& container) {
  return tile(iconTile(icons::bolt, colors::primary, 28).round().margin(4, 4), live("nsAutoSelectTitle"),
              text(live("nsAllRegions"), Type::caption).maxLines(1), isAutomaticIn(container, kAllRegions),
              [&container] { container.get(nodeChoiceProvider).chooseAutomatically(kAllRegions); });
}

View nodeTile(Container& container, const PlatformNode& node, const NodeActions::Origin& origin) {
  const Observable<bool> automatic = container.get(nodeChoiceProvider).autoSelectNodeNotifier();
  const Observable<bool> selected = isSelectedNode(container, node);
  const View state = node.locked ? icon(icons::lock.outlined(), 15).color(colors::outline)
                                 : latencyLabel(delayOf(container, node)).fontSize(12);
  return tile(
             ipCountryFlag(node.cc, 36), [node] { return nodeTitle(node); },
             row(tierPill(node), state).spacing(6), [=] { return selected.get() && !automatic.get(); },
             [&container, node, origin] { container.get(nodeActionsProvider).tap(node, origin); })
      .tooltip([node] { return nodeTitle(node); });
}

View tiles(Container& container, int columns, const NodeActions::Origin& origin) {
  // Through a state, so that a pick which leaves the set as it is leaves the tiles and the focus alone.
  const State<PlatformNodes> shown;
  const View view = dynamic([&container, shown, columns, origin] {
    return grid(
               columns, automaticTile(container),
               each(shown.get(), [&](const PlatformNode& node) { return nodeTile(container, node, origin); }))
        .spacing(10);
  });
  watch(view.element(),
        [&choice = container.get(nodeChoiceProvider), shown] { shown.set(choice.frequent(3)); });
  return view;
}

View heading(Container& container) {
  const auto nodes = container.get(nodeDirectoryProvider).platformNodesNotifier();
  const auto& showAll = container.get(nodePickerHooksProvider).showNodesPage;
  const View all =
      row(text([nodes] { return serviceText("nsAllCount", {{"n", nodes.get().size()}}); }).font(13, 600),
          icon(icons::chevronRight, 18))
          .color(colors::primary)
          .padding(10, 4, 4, 4)
          .round()
          .named("frequent_nodes_all")
          .onTap(showAll)
          .visibleWhile(bool(showAll));
  return row(text(live("nsFrequentNodes"), Type::title).expand(), all).padding(2, 0, 0, 0);
}

}  // namespace

View frequentNodesStrip(Container& container) {
  const View strip = column(heading(container)).spacing(8);
  const NodeActions::Origin origin{NodeActions::Origin::Kind::strip, strip.element()};
  strip.element()->add(responsive(kWideFrom, [&container, origin](bool wide) {
                         return tiles(container, wide ? 4 : 2, origin);
                       }).element());
  const auto nodes = container.get(nodeDirectoryProvider).platformNodesNotifier();
  return strip.named("frequent_nodes").visibleWhile([nodes] { return !nodes.get().isEmpty(); });
}

}  // namespace vesk
