#include "sandbox/service/server/message.h"

namespace vesk::sandbox {

Json Request::json() const {
  if (!headers.value("content-type").startsWith("application/json")) throw Refusal{422, "Expected JSON"};
  Json value = tryParseJson(body).value_or(Json());
  if (!value.is_object()) throw Refusal{422, "Expected a JSON object"};
  return value;
}

QString Request::text(const char* key) const {
  const auto value = looseField<QString>(json(), key);
  if (!value) throw Refusal{422, QString("Field \"%1\" must be a text").arg(key)};
  return *value;
}

QString Request::textOr(const char* key, const QString& fallback) const {
  return json().contains(key) ? text(key) : fallback;
}

QString Request::bearerToken() const {
  const QString scheme = "Bearer ";
  const QString header = headers.value("authorization");
  return header.startsWith(scheme) ? header.mid(scheme.size()) : QString();
}

Response jsonResponse(const Json& body, int status) {
  return {status, "application/json", encodeJson(body)};
}

Response okResponse() {
  return jsonResponse({{"ok", true}});
}

Response detailResponse(int status, const Json& detail) {
  return jsonResponse({{"detail", detail}}, status);
}

Response htmlResponse(int status, const QString& heading) {
  return {status, "text/html", "<!DOCTYPE html><html><body><h1>" + heading.toUtf8() + "</h1></body></html>"};
}

}  // namespace vesk::sandbox
