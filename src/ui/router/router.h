// Where in the application the user is. Routes form trees, the branches; each branch keeps its own stack of
// pages while another one shows.
#pragma once

#include <QMap>
#include <QUrl>

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

enum class TransitionType { none, slide, fade };

using RouteParameters = QMap<QString, QString>;

struct Route {
  QString name;
  QString path;    // Below its parent's. A segment ":id" matches any text, as the parameter "id".
  QString parent;  // A name. A route without one is the root of the branch of its own name.
  TransitionType transition = TransitionType::none;
};

struct RouteTable {
  QList<Route> routes;  // A location that matches none leads to the first.
  std::function<std::optional<QUrl>(const QUrl& location)> redirect;
};

// One page of a stack.
struct RouteMatch {
  QString name;
  QString path;                // In full.
  RouteParameters parameters;  // Those of the path, and for the last page those of the query.
  TransitionType transition = TransitionType::none;

  bool operator==(const RouteMatch&) const = default;
};

using RouteStack = QList<RouteMatch>;

class Router {
public:
  // Matches the location of every branch again.
  void setTable(RouteTable table);

  void go(const QUrl& location);
  void goNamed(const QString& name, const RouteParameters& parameters = {});  // Throws for an unknown name.
  void goBranch(const QString& name);                                         // Where it was left.
  void refresh() { go(location()); }                                          // Runs the redirect again.
  bool pop();  // False at the root of a branch.

  // These four are tracked like any state.
  bool has(const QString& name) const { return find(name) != nullptr; }
  QUrl location() const { return m_place.get().location; }
  QString branch() const { return m_place.get().branch; }
  RouteStack stack(const QString& branch) const { return m_place.get().stacks.value(branch); }

private:
  struct Place {
    QUrl location{"/"};
    QString branch;
    QMap<QString, RouteStack> stacks;

    bool operator==(const Place&) const = default;
  };

  const Route* find(const QString& name) const;
  QList<const Route*> lineage(const Route& route) const;
  RouteStack match(const QUrl& location) const;
  std::optional<QUrl> redirected(QUrl location) const;
  Place moved(Place place, const QUrl& location) const;

  State<RouteTable> m_table;
  State<Place> m_place;
};

inline constexpr Provider<Router> routerProvider{"routerProvider"};

}  // namespace vesk
