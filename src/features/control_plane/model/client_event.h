// The form in which client events are sent and queued.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk {

struct ClientEvent {
  QString event;
  Json detail;  // An object, or null.
  Json planId;  // Null for none.
  std::optional<QString> sessionId;
};

// What every event says about its sender. Unknown values are empty.
struct EventSender {
  QString version;
  QString build;
  QString os;
};

// The sender's fields in the given order, for a detail that lists them in its own place: "platform", "os",
// "app", "ver" and "build". A version or build that is not known is null.
Json senderFields(const EventSender& sender, std::initializer_list<const char*> keys);

// Adds the sender to the detail. What the caller put there stays, unless it is blank.
Json enrichClientEventDetail(const QString& event, Json detail, const EventSender& sender);
Json buildClientEventBody(const ClientEvent& event, const EventSender& sender);

// `current` without one equal entry for each of `sent`.
QStringList mergeTelemetryQueueAfterFlush(QStringList current, const QStringList& sent);

}  // namespace vesk
