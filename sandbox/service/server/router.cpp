#include "sandbox/service/server/router.h"

#include <QUrl>

namespace vesk::sandbox {
namespace {

std::optional<QMap<QString, QString>> match(const QStringList& pattern, const QStringList& path) {
  if (pattern.size() != path.size()) return std::nullopt;
  QMap<QString, QString> params;
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (pattern[i].startsWith('{') && !path[i].isEmpty()) {
      params.insert(pattern[i].sliced(1).chopped(1), QUrl::fromPercentEncoding(path[i].toUtf8()));
    } else if (pattern[i] != path[i]) {
      return std::nullopt;
    }
  }
  return params;
}

}  // namespace

void Router::add(const QString& method, const QString& pattern, Route route) {
  m_entries.append({method, pattern.split('/'), std::move(route)});
}

bool Router::matches(const QString& pattern, const QString& path) {
  return match(pattern.split('/'), path.split('/')).has_value();
}

QStringList Router::routes() const {
  QStringList routes;
  for (const Entry& entry : m_entries) routes.append(entry.method + ' ' + entry.segments.join('/'));
  return routes;
}

Response Router::answer(ServiceState& state, Request request) const {
  const QString method = request.method == "HEAD" ? "GET" : request.method;
  const QStringList path = request.path.split('/');
  for (const Entry& entry : m_entries) {
    const auto params = entry.method == method ? match(entry.segments, path) : std::nullopt;
    if (!params) continue;
    request.params = *params;
    try {
      return entry.route(state, request);
    } catch (const Refusal& refusal) {
      return detailResponse(refusal.status, refusal.detail);
    } catch (const std::exception& error) {
      return detailResponse(422, error.what());
    }
  }
  return detailResponse(404, "Not Found");
}

}  // namespace vesk::sandbox
