// Maps a method and a path such as "/api/orders/status/{order}" to the function that answers it.
#pragma once

#include "sandbox/service/server/message.h"

#include <QStringList>
#include <functional>

namespace vesk::sandbox {

struct ServiceState;

class Router {
public:
  // Runs with the state locked. Throws Refusal to turn the request down.
  using Route = std::function<Response(ServiceState&, const Request&)>;

  void get(const QString& pattern, Route route) { add("GET", pattern, std::move(route)); }
  void post(const QString& pattern, Route route) { add("POST", pattern, std::move(route)); }
  void add(const QString& method, const QString& pattern, Route route);

  // The first route that matches answers; HEAD counts as GET.
  Response answer(ServiceState& state, Request request) const;

  static bool matches(const QString& pattern, const QString& path);
  // "METHOD pattern" of each route.
  QStringList routes() const;

private:
  struct Entry {
    QString method;
    QStringList segments;
    Route route;
  };
  QList<Entry> m_entries;
};

}  // namespace vesk::sandbox
