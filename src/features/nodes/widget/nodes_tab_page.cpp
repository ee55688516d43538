#include "features/nodes/widget/nodes_tab_page.h"

#include "features/nodes/model/node_titles.h"
#include "features/nodes/widget/node_marks.h"
#include "features/nodes/widget/node_table.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kWideFrom = 660;
constexpr int kMaxWidth = 960;

View bannerRow(View symbol, Text title, Text subtitle, View end) {
  return row(symbol,
             column(text(title, Type::title).maxLines(1), text(subtitle, Type::caption).maxLines(2)).expand(),
             end)
      .spacing(12);
}

View automaticCard(Container& container) {
  NodeChoice& choice = container.get(nodeChoiceProvider);
  const Observable<bool> on = isAutomaticIn(container, kAllRegions);
  const auto subtitle = [&choice, on] {
    const auto node = choice.selectedPlatformNodeNotifier().get();
    return on.get() && node ? serviceText("nsAutoCurrent", {{"name", nodeTitle(*node)}})
                            : serviceText("nsGlobalAutoDesc");
  };
  const View mark =
      icon([on] { return on.get() ? icons::checkCircle : icons::radioButtonUnchecked; }, 22).color([on] {
        return on.get() ? colors::primary : colors::outline;
      });
  return card(bannerRow(iconTile(icons::bolt), live("nsAutoSelectTitle"), subtitle, mark),
              [on] { return on.get() ? AppCardVariant::selected : AppCardVariant::neutral; })
      .padding(14, 12)
      .named("nodes_auto_all")
      .checkedWhile(on, QAccessible::RadioButton)
      .onTap([&choice] { choice.chooseAutomatically(kAllRegions); });
}

View upgradeBanner(Container& container, const NodeActions::Origin& origin) {
  if (!container.get(nodePickerHooksProvider).showPlansSheet) return {};
  const Observable<qsizetype> locked =
      container.get(nodeDirectoryProvider).platformNodesNotifier().map([](const PlatformNodes& nodes) {
        return qsizetype(std::ranges::count_if(nodes, &PlatformNode::locked));
      });
  const auto subtitle = [locked] { return serviceText("nsUpgradeUnlockSub", {{"n", locked.get()}}); };
  return card(bannerRow(iconTile(icons::workspacePremium, colors::tertiary), live("nsUpgradeUnlockDedicated"),
                        subtitle, chevron()))
      .padding(14, 12)
      .named("nodes_upgrade")
      .onTap([&container, origin] { container.get(nodeActionsProvider).showUpgradeGuide(origin); })
      .visibleWhile([locked] { return locked.get() > 0; });
}

View allTimedOutBanner(Container& container) {
  const auto& diagnose = container.get(nodePickerHooksProvider).showDiagnostics;
  const View ways =
      wrap(textButton(live("nsRefreshSub"), [&container] { container.get(nodeActionsProvider).refresh(); }),
           diagnose ? textButton(live("nsQuickDiagnose"), diagnose) : View());
  return column(bannerRow(iconTile(icons::wifiOff, colors::error), live("nsAllTimeoutTitle"),
                          live("nsAllTimeoutBody"), {}),
                ways.margin(40, 0, 0, 0))
      .padding(14, 12, 14, 4)
      .radius(16)
      .background(colors::error.opacity(0.08))
      .visibleWhile([&latencies = container.get(nodeLatenciesProvider)] { return latencies.allTimedOut(); });
}

View summary(const NodeDirectory& directory) {
  return text(
             [&directory] {
               const PlatformNodes nodes = directory.platformNodesNotifier().get();
               return serviceText("nsNodesSummary",
                                  {{"n", nodes.size()}, {"regions", groupByRegion(nodes).size()}});
             },
             Type::muted)
      .maxLines(1);
}

Views toolbar(Container& container, bool wide) {
  NodeActions& actions = container.get(nodeActionsProvider);
  const Observable<bool> refreshing = container.get(nodeDirectoryProvider).refreshing();
  const auto refresh = [&actions] { actions.refresh(); };
  const View refreshButton =
      wide ? textButton(live("nsRefreshShort"), refresh, {icons::refresh, refreshing})
           : iconButton(icons::refresh, live("nsRefreshSub"), refresh).disabledWhile(refreshing);
  const View testButton = tonalButton(live("nsSpeedtestBtn"), [&actions] { actions.speedTest(); },
                                      {icons::speed, container.get(nodeLatenciesProvider).testing()});
  return {refreshButton.named("nodes_refresh"),
          testButton.named("nodes_speed_test").height(38).margin(4, 0, 8, 0)};
}

View content(Container& container, const State<QString>& query, bool wide,
             const NodeActions::Origin& origin) {
  const NodeDirectory& directory = container.get(nodeDirectoryProvider);
  const State<PlatformNodes> found;
  const Observable<bool> none = found.map(&PlatformNodes::isEmpty);
  const Observable<bool> loading = [&directory] { return !directory.loadedAt().get(); };
  const View search =
      textField(query, {.hint = live("nsSearchHint"), .icon = icons::search}).named("nodes_search");
  const View automatic = automaticCard(container);
  const View upgrade = upgradeBanner(container, origin);

  const View all =
      column(allTimedOutBanner(container),
             (wide ? row(automatic.expand(), upgrade ? upgrade.expand() : upgrade).align(Align::stretch)
                   : column(automatic, upgrade))
                 .spacing(10),
             wide ? row(search.width(340), stretch(), summary(directory)).padding(0, 0, 6, 0) : search,
             nodeTable(container, found, wide, origin).visibleWhile(none.map(std::logical_not())),
             center(spinner()).padding(40).visibleWhile([=] { return none.get() && loading.get(); }),
             emptyState(icons::travelExplore, live("nsNoMatch")).visibleWhile([=] {
               return none.get() && !loading.get();
             }));
  watch(all.element(), [&directory, query, found] {
    PlatformNodes nodes = directory.platformNodesNotifier().get();
    nodes.removeIf([&](const PlatformNode& node) { return !matchesSearch(node, query.get()); });
    found.set(nodes);
  });
  return page({live("navNodes"), {}, toolbar(container, wide)}, pageBody(all.spacing(10), kMaxWidth));
}

}  // namespace

View nodesTabPage(const PageContext& context) {
  Container& container = context.container;
  const State<QString> query;
  const View root = stack();
  const NodeActions::Origin origin{NodeActions::Origin::Kind::page, root.element()};
  root.element()->add(responsive(kWideFrom, [&container, query, origin](bool wide) {
                        return content(container, query, wide, origin);
                      }).element());

  NodeDirectory& directory = container.get(nodeDirectoryProvider);
  root.element()->bind(context.visible, [&directory](bool visible) {
    if (visible) directory.load();
  });
  return root.named("nodes_page");
}

}  // namespace vesk
