/*
 * Turns a location into a stack of pages and keeps one stack for each branch. Every change of
 * place goes through moved(), which applies the redirect, matches the result against the table and
 * files the pages under the name of their first route. Table and place are separate states, so
 * setTable() has to fit the place to the new table after storing it.
 */
#include "ui/router/router.h"

#include <QUrlQuery>

#include "base/uri.h"

namespace vesk {
namespace {

constexpr int kRedirectLimit = 5;

QStringList segmentsOf(const QString& path) {
  return path.split('/', Qt::SkipEmptyParts);
}

// The pages of a line of routes from the root down, when they take up all of the segments.
RouteStack matchLineage(const QList<const Route*>& lineage, QStringList segments) {
  RouteStack stack;
  // Declared outside the loop, so that a page builds on the one above it: routes "/a" and ":id"
  // turn "/a/7" into the pages "/a" and "/a/7", the second with id = 7.
  RouteMatch page;
  for (const Route* route : lineage) {
    for (const QString& pattern : segmentsOf(route->path)) {
      if (segments.isEmpty()) return {};
      const QString segment = segments.takeFirst();
      if (pattern.startsWith(':')) {
        page.parameters.insert(pattern.mid(1), QUrl::fromPercentEncoding(segment.toUtf8()));
      } else if (pattern != segment) {
        return {};
      }
      // The segment stays percent-encoded here, as pop() and goBranch() parse the path as a URL
      // again.
      page.path += '/' + segment;
    }
    page.name = route->name;
    page.transition = route->transition;
    stack.append(page);
  }
  return segments.isEmpty() ? stack : RouteStack();
}

}  // namespace

void Router::setTable(RouteTable table) {
  m_table.set(std::move(table));
  Place place = m_place.get();
  place.stacks.removeIf(
      [this](const auto& entry) { return match(QUrl(entry.value().last().path)).isEmpty(); });
  m_place.set(moved(place, place.location));
}

void Router::go(const QUrl& location) {
  m_place.set(moved(m_place.get(), location));
}

void Router::goNamed(const QString& name, const RouteParameters& parameters) {
  const Route* target = find(name);
  if (!target) throw ArgumentError("No route is named " + name);
  QStringList segments;
  for (const Route* route : lineage(*target)) {
    for (const QString& pattern : segmentsOf(route->path)) {
      segments.append(pattern.startsWith(':') ? parameters.value(pattern.mid(1)) : pattern);
    }
  }
  go(QUrl(urlPath(segments)));
}

void Router::goBranch(const QString& name) {
  const RouteStack pages = stack(name);
  pages.isEmpty() ? goNamed(name) : go(QUrl(pages.last().path));
}

bool Router::pop() {
  const RouteStack pages = stack(branch());
  if (pages.size() < 2) return false;
  go(QUrl(pages[pages.size() - 2].path));
  return true;
}

const Route* Router::find(const QString& name) const {
  const QList<Route>& routes = m_table.get().routes;
  const auto found = std::ranges::find(routes, name, &Route::name);
  return found == routes.end() ? nullptr : &*found;
}

QList<const Route*> Router::lineage(const Route& route) const {
  QList<const Route*> routes;
  // Each parent goes in front, so the root comes first. An unknown parent ends the walk, but
  // parents that form a circle would never end it.
  for (const Route* next = &route; next; next = next->parent.isEmpty() ? nullptr : find(next->parent))
    routes.prepend(next);
  return routes;
}

RouteStack Router::match(const QUrl& location) const {
  for (const Route& route : m_table.get().routes) {
    // The first route that fits wins, so "/a/new" has to stand before "/a/:id" in the table.
    RouteStack pages = matchLineage(lineage(route), segmentsOf(location.path(QUrl::FullyEncoded)));
    if (pages.isEmpty()) continue;
    for (const auto& item : QUrlQuery(location).queryItems(QUrl::FullyDecoded)) {
      // Added after the path's parameters, so a query item replaces one of the same name.
      pages.last().parameters.insert(item.first, item.second);
    }
    return pages;
  }
  return {};
}

std::optional<QUrl> Router::redirected(QUrl location) const {
  const auto& redirect = m_table.get().redirect;
  // Five redirects may be followed; the sixth call has to leave the location as it is, or there is
  // no result.
  for (int count = 0; count <= kRedirectLimit; ++count) {
    const std::optional<QUrl> next = redirect ? redirect(location) : std::nullopt;
    if (!next || next == location) return location;
    location = *next;
  }
  return std::nullopt;
}

Router::Place Router::moved(Place place, const QUrl& location) const {
  place.location = location;
  const QList<Route>& routes = m_table.get().routes;
  if (routes.isEmpty()) return place;  // It is matched once there is a table.

  std::optional<QUrl> target = redirected(location);
  if (!target || match(*target).isEmpty()) target = QUrl(routes.first().path);
  const RouteStack pages = match(*target);
  place.location = *target;
  place.branch = pages.first().name;
  // Only this branch's stack is replaced; the others wait for goBranch().
  place.stacks.insert(place.branch, pages);
  return place;
}

}  // namespace vesk
