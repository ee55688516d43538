#include "features/proxy/widget/proxies_overview_page.h"

#include "features/connection/notifier/connection_notifier.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/model/node_list.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "features/proxy/widget/proxy_tile.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;

constexpr int kColumnWidth = 268;
constexpr int kRowHeight = 72;

bool connectionIs(Container& container, Kind kind) {
  return container.get(connectionNotifierProvider).is(kind);
}

void choose(Container& container, const OutboundGroup& group, const OutboundInfo& proxy) {
  if (connectionIs(container, Kind::connected)) {
    container.get(proxiesOverviewNotifierProvider).changeProxy(group.tag, proxy.tag);
  } else {
    container.get(manualNodePickStoreProvider).remember(proxy);
    container.get(connectionNotifierProvider).toggleConnection();
  }
}

View sortButton(Container& container) {
  return menuButton(
      icons::sort, TR(pages.proxies.sort), [&sort = container.get(proxiesSortNotifierProvider)] {
        QList<MenuItem> items;
        for (const auto order :
             {ProxiesSort::unsorted, ProxiesSort::name, ProxiesSort::delay, ProxiesSort::usage}) {
          items.append({.label = [order] { return present(order, t()); },
                        .action = [&sort, order] { sort.update(order); },
                        .selected = order == sort.get()});
        }
        return items;
      });
}

View testButton(Container& container) {
  const auto test = [&container] {
    auto& overview = container.get(proxiesOverviewNotifierProvider);
    overview.unfreezeSort();
    connectionIs(container, Kind::connected) ? overview.urlTest() : overview.directProbe();
  };
  return iconButton(icons::bolt, TR(pages.proxies.testDelay), test, 26)
      .size(56)
      .radius(16)
      .background(colors::primary)
      .color(colors::onPrimary)
      .shadow()
      .margin(16, 16)
      .alignSelf(Align::end);
}

View withoutNodes(Container& container) {
  const auto wording = [](const char* key, const char* fallback) {
    return [=] { return serviceTextOr(key, fallback); };
  };
  const Observable<bool> connecting = [&container] { return connectionIs(container, Kind::connecting); };
  const auto toggle = [&container] { container.get(connectionNotifierProvider).toggleConnection(); };
  const auto centred = [](View view) { return view.spacing(16).align(Align::center).at(Qt::AlignCenter); };
  return stack(centred(column(spinner(36, 3), text(wording("connectingWait", "正在连接，请稍候..."))))
                   .visibleWhile(connecting),
               centred(column(icon(icons::public_, 56).color(colors::outline),
                              text(wording("noNodes", "暂无节点数据")),
                              filledButton(wording("oneClickConnect", "一键连接"), toggle,
                                           {.icon = icons::powerSettingsNew})))
                   .visibleWhile(connecting.map(std::logical_not())));
}

// Each line holds tags only, so that new delays and traffic change a tile and do not replace it.
QList<QStringList> linesOf(const OutboundGroup& group, int columns) {
  QList<QStringList> lines((group.items.size() + columns - 1) / columns, QStringList(columns));
  for (qsizetype index = 0; index < group.items.size(); ++index)
    lines[index / columns][index % columns] = group.items[index].tag;
  return lines;
}

View tileGrid(Container& container, const Observable<OutboundGroup>& group) {
  const auto tile = [=, &container](const QString& tag) {
    if (tag.isEmpty()) return stretch();
    const Observable<OutboundInfo> proxy = [=] {
      return findOutbound(group.get(), tag).value_or(OutboundInfo());
    };
    return proxyTile(
               proxy, [=] { return group.get().selected == tag; },
               [=, &container] { choose(container, group.get(), proxy.get()); },
               [=, &container] { container.get(dialogNotifierProvider).showProxyInfo(proxy.get()); })
        .expand();
  };
  const State<int> columns(1);
  const View lines = lazyColumn(
      Observable<QList<QStringList>>([=] { return linesOf(group.get(), columns.get()); }), kRowHeight,
      [tile](const QStringList& tags) { return row(each(tags, tile)).align(Align::stretch); });
  const View grid = scrollView(column(lines).padding(8, 0, 8, 0));
  return grid.onEvent(QEvent::Resize, [grid, columns](QEvent&) {
    columns.set(std::max(1, grid.element()->width() / kColumnWidth));
    return false;
  });
}

}  // namespace

View proxiesOverviewPage(const PageContext& context) {
  Container& container = context.container;
  const View body = stack();
  const Observable<OutboundGroup> group =
      container.get(proxiesOverviewNotifierProvider).use(body.element()).map([](const auto& state) {
        return state.valueOr(std::nullopt).value_or(OutboundGroup());
      });
  const Observable<bool> empty = [group] { return group.get().items.isEmpty(); };
  // The button has a band of its own below the grid, 88 high, where it hides no tile at any scroll.
  body.element()->add(column(stack(tileGrid(container, group).visibleWhile(empty.map(std::logical_not())),
                                   withoutNodes(container).visibleWhile(empty))
                                 .expand(),
                             testButton(container))
                          .element());
  return page({TR(pages.proxies.title), context.onBack, {sortButton(container)}}, body);
}

}  // namespace vesk
