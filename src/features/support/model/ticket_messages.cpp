#include "features/support/model/ticket_messages.h"

#include <QRegularExpression>

#include "core/localization/auth_i18n.h"

namespace vesk {

qint64 ticketId(const Json& ticket) {
  return jsonWholeNumber(field(ticket, "id")).value_or(0);
}

std::optional<Json> findActiveOpenTicket(const QList<Json>& tickets) {
  static const QStringList kOpen{"open", "replied", "user_replied"};
  for (const Json& ticket : tickets) {
    if (ticketId(ticket) >= 1 && kOpen.contains(looseField<QString>(ticket, "status").value_or("")))
      return ticket;
  }
  return std::nullopt;
}

namespace {

// Entries of the same time keep their order.
QList<Json> sortedByTime(const QList<Json>& entries) {
  QList<std::pair<QString, qsizetype>> keys;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    keys.append({looseField<QString>(entries[i], "created_at").value_or(""), i});
  }
  std::ranges::sort(keys);
  QList<Json> sorted;
  for (const auto& [time, index] : keys) sorted.append(entries[index]);
  return sorted;
}

}  // namespace

QList<Json> conversationOf(const QList<Json>& tickets) {
  QList<Json> messages;
  for (const Json& ticket : sortedByTime(tickets))
    messages += sortedByTime(objectsIn(field(ticket, "replies")));
  return messages;
}

int replyCount(const QList<Json>& tickets) {
  int count = 0;
  for (const Json& ticket : tickets) count += int(objectsIn(field(ticket, "replies")).size());
  return count;
}

QString buildAutoSubject(const QString& text) {
  const QString line = text.simplified();
  if (line.isEmpty()) return serviceText("tkMediaInquiry");
  if (line.size() <= 28) return line;
  QString cut = line.left(28);
  if (cut.back().isHighSurrogate()) cut.chop(1);
  return cut + "…";
}

bool isVideoUrl(const QString& url) {
  const QString lower = url.toLower();
  return lower.endsWith(".mp4") || lower.endsWith(".mov") || lower.endsWith(".webm");
}

QString composeMessage(const QString& text, const QStringList& attachments) {
  QStringList lines;
  if (!text.isEmpty()) lines.append(text);
  for (const QString& url : attachments) {
    lines.append(isVideoUrl(url) ? "[video]" + url + "[/video]" : "[img]" + url + "[/img]");
  }
  return lines.join('\n');
}

std::optional<QString> mediaTypeFor(const QString& path) {
  static const QMap<QString, QString> kTypes{
      {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"}, {"png", "image/png"},       {"gif", "image/gif"},
      {"webp", "image/webp"}, {"mp4", "video/mp4"},   {"mov", "video/quicktime"}, {"webm", "video/webm"}};
  const QString lower = path.toLower();
  const auto dot = lower.lastIndexOf('.');
  if (dot < 0 || !kTypes.contains(lower.mid(dot + 1))) return std::nullopt;
  return kTypes.value(lower.mid(dot + 1));
}

QStringList splitTicketMessageParts(const QString& text) {
  static const QRegularExpression kMarker(R"(\[(?:img|video)\][^\[]+\[/(?:img|video)\])");
  QStringList parts;
  const auto keep = [&](const QString& piece) {
    if (!piece.trimmed().isEmpty()) parts.append(piece.trimmed());
  };
  qsizetype from = 0;
  for (const auto& match : kMarker.globalMatch(text)) {
    keep(text.mid(from, match.capturedStart() - from));
    parts.append(match.captured());
    from = match.capturedEnd();
  }
  keep(text.mid(from));
  return parts;
}

QString cleanUserVisibleContent(const QString& text) {
  static const QRegularExpression kDiagnostics(R"(\n*---\n(?:设备:|账号:|版本:|平台:|日志:)[\s\S]*$)");
  static const QRegularExpression kPlaceholder(
      R"(^(?:\[图片/视频\]|\[Attachment\]|\[Вложение\]|\[پیوست\])\s*)");
  QString cleaned = QString(text).replace(kDiagnostics, "").trimmed();
  if (cleaned.contains("[img]") || cleaned.contains("[video]"))
    cleaned = cleaned.remove(kPlaceholder).trimmed();
  return cleaned;
}

std::optional<MediaPart> mediaPartOf(const QString& part) {
  static const QRegularExpression kImage(R"(\[img\]([^\[]+)\[/img\])");
  static const QRegularExpression kVideo(R"(\[video\]([^\[]+)\[/video\])");
  if (const auto image = kImage.match(part); image.hasMatch()) return MediaPart{false, image.captured(1)};
  if (const auto video = kVideo.match(part); video.hasMatch()) return MediaPart{true, video.captured(1)};
  return std::nullopt;
}

QString shortMessageTime(const QString& value) {
  if (value.size() < 16) return value;
  QString cut = value.mid(5, 11);
  if (const auto t = cut.indexOf('T'); t >= 0) cut[t] = ' ';
  return cut;
}

}  // namespace vesk
