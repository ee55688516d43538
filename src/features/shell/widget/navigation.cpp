/*
 * Moves between pages that can take three forms: a router branch, a tab lying over the branches,
 * or a page pushed over the window. go() and select() offer the page to showTab() first. When it
 * is refused, both clear the tabs with showBranches(), so that the branch they ask the router for
 * is visible. m_mobileTab and m_railTab hold the tab of each layout.
 */
#include "features/shell/widget/navigation.h"

#include "features/nodes/notifier/mobile_tab.h"
#include "features/shell/notifier/breakpoints.h"

namespace vesk {
namespace {

// Positions matter: showTab() stores a page's index here, and selectedTab() reads the page back
// from it.
const QList<Page> kMobileTabs{Page::home, Page::nodes, Page::plans, Page::account};
const QList<Page> kRailTabs{Page::plans, Page::orders, Page::invite};

}  // namespace

Navigation::Navigation(Container& container)
    : m_container(container),
      m_destinations(container.get(destinationsProvider)),
      m_router(container.get(routerProvider)),
      m_mobileTab(container.get(mobileTabIndexNotifier)) {
  // About is skipped, so the rail keeps marking the branch that was current before it.
  Observable<Page>([this] { return branch(); }).listen(this, [this](Page now) {
    if (now == Page::about) return;
    m_railBranch.set(now);
    m_railTab.set(std::nullopt);
  });
}

void Navigation::go(Page page, const RouteParameters& parameters) {
  if (!has(page) && page != Page::home) return;
  if (showTab(page)) return m_closePushed.add();
  if (!m_router.has(toText(page))) return void(push(page, parameters));
  m_closePushed.add();
  showBranches();
  m_router.goNamed(toText(page), parameters);
}

Task<void> Navigation::push(Page page, RouteParameters parameters) {
  if (!has(page)) co_return;
  co_await m_container.get(overlaysProvider).showPage([&](const Close<>& close) {
    // go() fires this signal, which closes the page along with the others pushed here.
    m_closePushed.listen(close.lifetime(), [close] { close(); });
    return build(page, {.container = m_container, .onBack = close, .parameters = parameters});
  });
}

void Navigation::select(Page page) {
  if (showTab(page)) return;
  showBranches();
  // The bar returns to the branch as it is; the rail's current branch, chosen again, starts over.
  const bool startsOver = isMobile() ? branch() != page : branch() == page;
  startsOver ? m_router.goNamed(toText(page)) : m_router.goBranch(toText(page));
}

void Navigation::back() {
  if (!m_router.pop()) go(branch() == Page::about ? Page::settings : Page::home);
}

View Navigation::build(Page page, const PageContext& context) const {
  // Untracked, so states read while a page is being built do not become dependencies of the
  // caller.
  return has(page) ? untracked([&] { return m_destinations.pages[page](context); }) : View();
}

Page Navigation::shownTab() const {
  if (!isMobile()) return m_railTab.get().value_or(branch());
  return selectedTab() == Page::home ? branch() : selectedTab();
}

Page Navigation::selectedTab() const {
  if (isMobile()) return kMobileTabs[std::clamp(m_mobileTab.get(), kHomeTab, kAccountTab)];
  return m_railTab.get().value_or(m_railBranch.get());
}

void Navigation::keepPlace(const std::function<void()>& changeLayout) {
  // Must be read before the layout changes, because isMobile() decides which tab state counts.
  // Nodes is a tab in the bar but a branch in the rail, hence the extra step below.
  const Page shown = shownTab();
  changeLayout();
  if (showTab(shown)) return;
  showBranches();
  if (shown == Page::nodes && has(shown)) m_router.goBranch(toText(shown));
}

bool Navigation::isMobile() const {
  return m_container.get(activeBreakpointNotifierProvider).isMobile().get();
}

Page Navigation::branch() const {
  return enumFromName<Page>(m_router.branch()).value_or(Page::home);
}

// False when the page is no tab of this layout, or is a branch.
bool Navigation::showTab(Page page) {
  if (page == Page::home || !(isMobile() ? kMobileTabs : kRailTabs).contains(page)) return false;
  isMobile() ? m_mobileTab.set(int(kMobileTabs.indexOf(page))) : m_railTab.set(page);
  return true;
}

void Navigation::showBranches() {
  m_mobileTab.set(kHomeTab);
  m_railTab.set(std::nullopt);
}

}  // namespace vesk
