#include "features/shell/widget/adaptive_layout.h"

#include "features/profile/notifier/auto_sub_import.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/notifier/shell_account.h"
#include "features/shell/widget/arrow_focus.h"
#include "features/shell/widget/navigation.h"
#include "features/shell/widget/navigation_bars.h"
#include "ui/layout/layout.h"
#include "ui/router/page_stack.h"

namespace vesk {
namespace {

View routePage(Container& container, const RouteMatch& route, const Observable<bool>& visible) {
  Navigation& navigation = container.get(navigationProvider);
  const Page page = enumFromName<Page>(route.name).value_or(Page::home);
  const auto build = [=, &container, &navigation](bool hasBack) {
    const Action back = [&navigation] { navigation.back(); };
    return navigation.build(page, {container, hasBack ? back : Action(), visible, route.parameters});
  };
  if (page != Page::settings) return build(page != Page::home && page != Page::intro);

  // The settings are a tab of the rail, but none of the bar.
  const Observable<bool> mobile = container.get(activeBreakpointNotifierProvider).isMobile();
  return rebuiltFor(mobile, build);
}

View branchStack(Container& container, Page root, const Observable<bool>& visible) {
  const Router& router = container.get(routerProvider);
  return pageStack(
      [&router, root] { return router.stack(toText(root)); },
      [&container, visible](const RouteMatch& route) { return routePage(container, route, visible); });
}

View tab(Container& container, Page page) {
  const Navigation& navigation = container.get(navigationProvider);
  const Observable<bool> shown = [&navigation, page] { return navigation.shownTab() == page; };
  return keptPage(shown, [=, &container, &navigation] {
    if (page == Page::home || page == Page::settings || page == Page::about)
      return branchStack(container, page, shown);
    return navigation.build(page, {.container = container, .visible = shown});
  });
}

View shell(Container& container) {
  const Observable<bool> mobile = container.get(activeBreakpointNotifierProvider).isMobile();
  constexpr std::array kTabs{Page::home,   Page::nodes,   Page::plans,    Page::orders,
                             Page::invite, Page::account, Page::settings, Page::about};
  const View pages = column(stack(each(kTabs, [&](Page page) { return tab(container, page); })).expand(),
                            supportButton(container));
  const View panel = sidePanel(container).visibleWhile(mobile.map(std::logical_not()));
  const View bar = bottomBar(container).visibleWhile(mobile);
  return column(row(panel, pages.expand()).align(Align::stretch).expand(), bar)
      .onKey([=](const QKeyEvent& event) {
        return moveFocusByArrow(event, *(mobile.get() ? bar : panel).element(), *pages.element(),
                                mobile.get() ? Qt::Vertical : Qt::Horizontal);
      });
}

}  // namespace

View myAdaptiveLayout(Container& container) {
  const Navigation& navigation = container.get(navigationProvider);
  const Router& router = container.get(routerProvider);
  const Text email = container.get(shellAccountProvider).email();
  const Observable<Page> frame = [=, &navigation, &router] {
    if (router.branch() == toText(Page::intro)) return Page::intro;
    return email.get().isEmpty() && navigation.has(Page::authGate) ? Page::authGate : Page::home;
  };
  return rebuiltFor(frame, [&container, &navigation, previous = std::make_shared<Page>()](Page page) {
    // The home page was not there to hear of the sign-in, and a device account may have put its own
    // subscription in place while the user was at the gate.
    if (std::exchange(*previous, page) == Page::authGate && page == Page::home)
      container.get(autoSubImportProvider).adoptAccountSubscription();
    if (page == Page::intro) return branchStack(container, page, true);
    return page == Page::authGate ? navigation.build(page, {.container = container}) : shell(container);
  });
}

}  // namespace vesk
