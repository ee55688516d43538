#include "features/control_plane/model/client_event.h"

namespace vesk {
namespace {

QString trimmedText(const Json& detail, const char* key) {
  return looseField<QString>(detail, key).value_or(QString()).trimmed();
}

void putIfAbsentOrEmpty(Json& detail, const char* key, const QString& value) {
  const Json& present = field(detail, key);
  const bool vacant = present.is_null() || (present.is_string() && trimmedText(detail, key).isEmpty());
  if (vacant && !value.isEmpty()) detail[key] = value;
}

QString firstNonEmpty(const QStringList& texts) {
  const auto found = std::ranges::find_if_not(texts, &QString::isEmpty);
  return found == texts.end() ? QString() : *found;
}

QString appText(const QString& version, const QString& build) {
  return version.isEmpty() || build.isEmpty() ? version : version + '+' + build;
}

Json knownText(const QString& text) {
  return text.isEmpty() ? Json() : Json(text);
}

}  // namespace

Json senderFields(const EventSender& sender, std::initializer_list<const char*> keys) {
  const QString version = sender.version.trimmed();
  const QString build = sender.build.trimmed();
  const Json all{{"platform", "windows"},
                 {"os", sender.os.trimmed()},
                 {"app", appText(version, build)},
                 {"ver", knownText(version)},
                 {"build", knownText(build)}};
  Json fields = Json::object();
  for (const char* key : keys) fields[key] = all.at(key);
  return fields;
}

Json enrichClientEventDetail(const QString& event, Json detail, const EventSender& sender) {
  if (!detail.is_object()) detail = Json::object();
  if (looseField<QString>(detail, "ui") == "web") return detail;

  const QStringList app = trimmedText(detail, "app").split('+');
  const QString ownBuild = toText(field(detail, "build")).trimmed();
  const QString version = firstNonEmpty({trimmedText(detail, "ver"), sender.version.trimmed(), app.value(0)});
  const QString build = firstNonEmpty({ownBuild, sender.build.trimmed(), app.value(1)});

  putIfAbsentOrEmpty(detail, "platform", "windows");
  putIfAbsentOrEmpty(detail, "app", appText(version, build));
  if (event != "transport_policy") {
    putIfAbsentOrEmpty(detail, "os", sender.os.trimmed());
    putIfAbsentOrEmpty(detail, "ver", version);
    putIfAbsentOrEmpty(detail, "build", build);
  }
  return detail;
}

Json buildClientEventBody(const ClientEvent& event, const EventSender& sender) {
  Json body{{"event", event.event}};
  if (!event.planId.is_null()) body["plan_id"] = event.planId;
  if (event.sessionId) body["session_id"] = *event.sessionId;
  body["detail"] = enrichClientEventDetail(event.event, event.detail, sender);
  return body;
}

QStringList mergeTelemetryQueueAfterFlush(QStringList current, const QStringList& sent) {
  for (const QString& entry : sent) current.removeOne(entry);
  return current;
}

}  // namespace vesk
