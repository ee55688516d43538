#include "features/support/data/support_tickets.h"

#include "base/uri.h"
#include "core/network/control_plane_http.h"
#include "core/network/http_transport.h"
#include "core/network/multipart_file.h"
#include "features/control_plane/data/origin_walk.h"
#include "features/control_plane/data/origins.h"
#include "features/support/model/ticket_messages.h"

namespace vesk {
namespace {

constexpr Duration kUploadLimit = 15s;

Json ticketBody(const QString& content, const QStringList& images) {
  Json list = Json::array();
  for (const QString& url : images) list.push_back(url);
  return {{"content", content}, {"images", list}};
}

QString ticketPath(qint64 id, const QString& tail = {}) {
  return "/api/tickets" + urlPath({QString::number(id)}) + tail;
}

}  // namespace

Task<std::optional<QList<Json>>> SupportTickets::listTickets() {
  const auto answer = objectOf(co_await m_auth.getRenewing("/api/tickets?page=1&page_size=50", 8s));
  if (!answer || !field(*answer, "tickets").is_array()) co_return std::nullopt;
  co_return objectsIn(field(*answer, "tickets"));
}

Task<void> SupportTickets::markRepliedTicketsViewed(QList<Json> tickets) {
  for (const Json& ticket : tickets) {
    if (field(ticket, "status") == "replied" && ticketId(ticket) > 0) {
      co_await settled(m_auth.get(ticketPath(ticketId(ticket)), 8s));
    }
  }
}

Task<ApiResponse> SupportTickets::reply(qint64 id, QString content, QStringList images) {
  return m_auth.postRenewing(ticketPath(id, "/reply"), ticketBody(content, images), 8s);
}

Task<ApiResponse> SupportTickets::openTicket(QString subject, QString content, QStringList images) {
  Json body = ticketBody(content, images);
  body["subject"] = subject;
  ApiResponse answer = co_await m_auth.postRenewing("/api/tickets", body, 8s);
  if (answer && answer->status == 409) {
    const auto suffix = m_container.get(clockProvider).now().milliseconds() % 10000;
    body["subject"] = subject + " #" + QString::number(suffix);
    answer = co_await m_auth.postRenewing("/api/tickets", body, 8s);
  }
  co_return answer;
}

Task<bool> SupportTickets::closeTicket(qint64 id) {
  const ApiResponse answer =
      co_await m_container.get(originWalkProvider)
          .send({.path = ticketPath(id, "/close"), .headers = m_auth.headers(), .timeout = 6s},
                {.method = "PUT", .isFinal = [](int) { return false; }});
  co_return answer && answer->status == 200;
}

QStringList SupportTickets::originsInTurn() const {
  const Origins& origins = m_container.get(originsProvider);
  QStringList all{origins.activeApiBase()};
  for (const QString& origin : origins.ordinaryEndpoints()) {
    if (!all.contains(origin)) all.append(origin);
  }
  return all;
}

QStringList SupportTickets::reachableImageUrls(const QString& url) const {
  if (url.startsWith("http://") || url.startsWith("https://")) return {url};
  const QString path = url.startsWith('/') ? url : "/" + url;
  QStringList candidates;
  for (const QString& origin : originsInTurn()) candidates.append(origin + path);
  return candidates;
}

Task<HttpResponse> SupportTickets::sendFile(QString url, QString path, std::optional<int> proxyPort) {
  const MultipartFile form =
      multipartFile(path, "file", mediaTypeFor(path).value_or("application/octet-stream"));
  if (!form.body) throw FileError("The file cannot be read");
  HttpHeaders headers{{"Content-Type", form.contentType}, {"Content-Length", QString::number(form.size)}};
  if (const auto token = m_auth.session().token()) headers.append({"Authorization", "Bearer " + *token});
  co_return co_await m_container.get(httpTransportProvider)
      .send({.method = "POST",
             .url = QUrl(url),
             .headers = headers,
             .timeout = kUploadLimit,
             .connectLimit = kUploadLimit,
             .proxyPort = proxyPort,
             .bodyStream = form.body});
}

Task<UploadResult> SupportTickets::upload(QString path) {
  const auto proxyPort = m_container.get(controlPlaneHttpProvider).endpointProxyPort();
  bool reauthUsed = false;
  const QStringList origins = originsInTurn();
  for (qsizetype index = 0; index < origins.size(); ++index) {
    const QString url = origins[index] + "/api/tickets/upload";
    auto answer = co_await settled(sendFile(url, path, proxyPort));
    if (!answer && proxyPort) answer = co_await settled(sendFile(url, path, std::nullopt));
    if (!answer) continue;
    const Json body = tryParseJson(answer->body).value_or(Json());
    if (answer->status == 200) co_return {looseField<QString>(body, "url"), std::nullopt};
    if (answer->status == 401 && !std::exchange(reauthUsed, true)) {
      const auto renewed = co_await settled(m_auth.reauth());
      if (renewed && !*renewed) --index;
      continue;
    }
    if (answer->status == 400 || answer->status == 413 || answer->status == 429) {
      const QString detail = toText(field(body, "detail"));
      co_return {std::nullopt, detail.isEmpty() ? std::nullopt : std::optional(detail)};
    }
  }
  co_return {};
}

}  // namespace vesk
