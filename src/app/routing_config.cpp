#include "app/routing_config.h"

#include "base/post.h"
#include "base/uri.h"
#include "core/utils/link_parser.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/links/model/account_links.h"
#include "features/links/notifier/app_links.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/widget/navigation.h"

namespace vesk {
namespace {

enum class Widths { all, mobile, notMobile };

struct RouteRow {
  Page page;
  const char* path;
  std::optional<Page> parent;
  TransitionType transition = TransitionType::none;
  Widths widths = Widths::all;
};

constexpr RouteRow kRoutes[] = {
    {Page::home, "/home"},
    {Page::proxies, "/proxies", Page::home, TransitionType::fade},
    {Page::profileDetails, "/profile-details/:id", Page::home, TransitionType::fade, Widths::mobile},
    {Page::nodes, "/nodes", {}, TransitionType::none, Widths::notMobile},
    {Page::settings, "/settings"},
    {Page::general, "/general", Page::settings, TransitionType::slide},
    {Page::routeOptions, "/route-options", Page::settings, TransitionType::slide},
    {Page::perAppProxy, "/per-app-proxy", Page::routeOptions, TransitionType::slide},
    {Page::dnsOptions, "/dns-options", Page::settings, TransitionType::slide},
    {Page::inboundOptions, "/inbound-options", Page::settings, TransitionType::slide},
    {Page::tlsTricks, "/tls-tricks", Page::settings, TransitionType::slide},
    {Page::warpOptions, "/warp-options", Page::settings, TransitionType::slide},
    {Page::about, "/about", Page::settings, TransitionType::slide, Widths::mobile},
    {Page::about, "/about", {}, TransitionType::none, Widths::notMobile},
    {Page::intro, "/intro"},
};

}  // namespace

RoutingConfigNotifier::RoutingConfigNotifier(Container& container)
    : m_container(container), m_router(container.get(routerProvider)) {
  const Observable<std::optional<bool>> mobile =
      container.get(activeBreakpointNotifierProvider).value().map([](const auto& value) {
        return value ? std::optional(*value == Breakpoints::mobile) : std::nullopt;
      });
  m_router.go(QUrl("/home"));
  setTable(mobile.get());
  mobile.listen(this, [this](std::optional<bool> now) { setTable(now); });

  container.get(Preferences::introCompleted).value().listen(this, [this] { refreshSoon(); });
  container.get(myAppLinksProvider).profileLinks.listen(this, [this](const QString& link) {
    m_pendingLink = link;
    refreshSoon();
  });
}

// Once for all the notifications of a turn, so that a link replaces one that came just before it.
void RoutingConfigNotifier::refreshSoon() {
  if (std::exchange(m_refreshPosted, true)) return;
  post(this, [this] {
    m_refreshPosted = false;
    m_router.refresh();
  });
}

void RoutingConfigNotifier::setTable(std::optional<bool> mobile) {
  // Until the width class is known: an empty home page, and no redirect, which would take a link too soon.
  if (!mobile) return m_router.setTable({.routes = {{.path = "/home"}}});

  const Navigation& navigation = m_container.get(navigationProvider);
  RouteTable table{.redirect = [this](const QUrl& location) { return redirect(location); }};
  for (const RouteRow& row : kRoutes) {
    if (row.widths == (*mobile ? Widths::notMobile : Widths::mobile)) continue;
    const bool reachable =
        navigation.has(row.page) && (!row.parent || row.parent == Page::home || navigation.has(*row.parent));
    if (!reachable && row.page != Page::home) continue;
    table.routes.append(
        {toText(row.page), row.path, row.parent ? toText(*row.parent) : QString(), row.transition});
  }
  m_router.setTable(std::move(table));
}

std::optional<QUrl> RoutingConfigNotifier::redirect(const QUrl& location) {
  const bool introCompleted = m_container.get(Preferences::introCompleted).get();
  if (isPairLink(location)) return QUrl(introCompleted ? "/home" : "/intro");

  const std::optional<QString> link = takeLink(location);
  if (!introCompleted) return QUrl(link ? "/intro?url=" + encodeComponent(*link) : "/intro");
  if (link) post(this, [this, link] { m_container.get(bottomSheetsNotifierProvider).showAddProfile(link); });
  return link || location.path() == "/intro" ? std::optional(QUrl("/home")) : std::nullopt;
}

std::optional<QString> RoutingConfigNotifier::takeLink(const QUrl& location) {
  if (LinkParser::protocols.contains(location.scheme())) return location.toString(QUrl::FullyEncoded);
  if (!m_pendingLink.isEmpty()) return std::exchange(m_pendingLink, {});
  return queryParameter(location, "url");
}

}  // namespace vesk
