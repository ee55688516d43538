// Support tickets as the chat shows them: one running conversation, and the text format of its messages with
// their "[img]" and "[video]" markers.
#pragma once

#include "base/json.h"

namespace vesk {

// The first ticket that still takes replies; none when a new message must open a ticket.
std::optional<Json> findActiveOpenTicket(const QList<Json>& tickets);
qint64 ticketId(const Json& ticket);  // 0 when it has none.

// Every ticket's messages, oldest ticket first.
QList<Json> conversationOf(const QList<Json>& tickets);
int replyCount(const QList<Json>& tickets);

// At most 28 UTF-16 units and "…", never half a surrogate pair.
QString buildAutoSubject(const QString& text);
// The text of a message that the user sends, with one marker for each attachment.
QString composeMessage(const QString& text, const QStringList& attachments);

bool isVideoUrl(const QString& url);
std::optional<QString> mediaTypeFor(const QString& path);

// Text runs and whole markers, in order.
QStringList splitTicketMessageParts(const QString& text);
// Without the diagnostic block of other clients, or the attachment placeholder before media.
QString cleanUserVisibleContent(const QString& text);

// What a marker holds.
struct MediaPart {
  bool video = false;
  QString url;
};
std::optional<MediaPart> mediaPartOf(const QString& part);

// "12-28 09:30" of an ISO time.
QString shortMessageTime(const QString& value);

}  // namespace vesk
