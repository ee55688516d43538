#include "features/support/notifier/support_chat.h"

#include <QFileInfo>

#include "core/localization/auth_i18n.h"
#include "features/diagnostics/diag_log.h"
#include "features/support/model/ticket_messages.h"

namespace vesk {
namespace {

// Uploaded URL to the local file, for the rest of the run: pictures show without a download.
QHash<QString, QString>& uploadedFiles() {
  static QHash<QString, QString> files;
  return files;
}

QString refusalDetail(const ApiResponse& answer) {
  if (!answer) return {};
  return toText(field(tryParseJson(answer->body).value_or(Json()), "detail"));
}

}  // namespace

SupportChat::SupportChat(Container& container)
    : Owner(container.lifetime()),
      m_container(container),
      m_api(container.get(supportTicketsProvider)),
      m_refresh(this, container.get(clockProvider)),
      m_poll(this, container.get(clockProvider)) {
  m_refresh.repeat(10s, [this] {
    if (!m_sending.get() && !m_uploading.get() && !m_poll.isActive()) load(true);
  });
}

Observable<bool> SupportChat::hasActiveTicket() const {
  return m_tickets.map([](const QList<Json>& tickets) { return findActiveOpenTicket(tickets).has_value(); });
}

std::optional<QString> SupportChat::localFileOf(const QString& url) {
  const QString path = uploadedFiles().value(url);
  if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  return path;
}

void SupportChat::setTickets(QList<Json> tickets) {
  m_messages.set(conversationOf(tickets));
  m_tickets.set(std::move(tickets));
}

Task<void> SupportChat::load(bool silent) {
  if (!silent) {
    m_loading.set(true);
    m_error.set({});
  }
  const auto list = co_await m_api.listTickets();
  if (list) {
    const int before = replyCount(m_tickets.get());
    setTickets(*list);
    m_error.set({});
    if (!silent || replyCount(*list) > before) arrived.add(silent);
    m_api.markRepliedTicketsViewed(*list);
  } else if (!silent) {
    m_error.set(serviceText("networkError"));
  }
  if (!silent) m_loading.set(false);
}

Task<void> SupportChat::sendMessage() {
  if (m_sending.get()) co_return;
  if (m_uploading.get() && m_upload) {
    m_sending.set(true);
    co_await settled(*m_upload);
    m_sending.set(false);
  }
  const QString text = input.get().trimmed();
  const QStringList images = attached.get();
  if (text.isEmpty() && images.isEmpty()) co_return;

  m_sending.set(true);
  input.set({});
  attached.set({});
  const QList<Json> before = m_tickets.get();
  const QString now = m_container.get(clockProvider).now().toLocal().toIso();
  const Json local{{"id", -m_container.get(clockProvider).now().milliseconds()},
                   {"content", composeMessage(text, images)},
                   {"is_admin", false},
                   {"is_ai", false},
                   {"created_at", now}};
  const auto active = findActiveOpenTicket(before);
  QList<Json> shown = before;
  if (active) {
    for (Json& ticket : shown) {
      if (ticketId(ticket) == ticketId(*active)) ticket["replies"].push_back(local);
    }
  } else {
    const Json placeholder = {{"id", -1},          {"subject", buildAutoSubject(text)},
                              {"status", "open"},  {"created_at", now},
                              {"updated_at", now}, {"replies", Json::array({local})}};
    shown.append(placeholder);
  }
  setTickets(shown);
  arrived.add(false);

  const auto sent = co_await settled(sendTo(active, text, images));
  if (!sent || !*sent) {
    // Nothing typed or attached is lost: the text comes back unless new text is there, and the images go in
    // front of those attached meanwhile.
    setTickets(before);
    if (input.get().isEmpty()) input.set(text);
    QStringList back = images + attached.get();
    back.removeDuplicates();
    attached.set(back.mid(0, kMostAttachments));
    if (!sent) notice.add(serviceText("ticketReplyFail"));
  }
  m_sending.set(false);
}

// The ticket to poll, or 0 without one; none on failure, with its notice given.
Task<std::optional<qint64>> SupportChat::sendTo(std::optional<Json> active, QString text,
                                                QStringList images) {
  ApiResponse answer;
  if (active && ticketId(*active) >= 1) answer = co_await m_api.reply(ticketId(*active), text, images);
  const bool opensTicket = !active || (answer && (answer->status == 400 || answer->status == 404));
  std::optional<qint64> polled;
  if (opensTicket) {
    const QString subject = buildAutoSubject(text);
    DiagLog::upload(m_container, subject);
    answer =
        co_await m_api.openTicket(subject, text.isEmpty() ? serviceText("tkAttachmentBody") : text, images);
    if (answer && answer->status == 200) {
      polled = jsonWholeNumber(field(tryParseJson(answer->body).value_or(Json()), "id"));
    }
  }
  if (!answer || answer->status != 200) {
    const QString detail = refusalDetail(answer);
    notice.add(detail.isEmpty() ? serviceText("submitFailed") : detail);
    co_return std::nullopt;
  }
  co_await load(true);
  if (polled) startAssistantPoll(*polled, 1);
  co_return polled.value_or(0);
}

void SupportChat::startAssistantPoll(qint64 id, int baseline) {
  m_poll.stop();
  m_typing.set(true);
  m_pollTicks = 0;
  m_poll.repeat(3s, [this, id, baseline] {
    spawn(this, [this, id, baseline]() -> Task<void> {
      const int tick = ++m_pollTicks;
      co_await load(true);
      bool answered = false;
      int count = 0;
      for (const Json& ticket : m_tickets.get()) {
        if (ticketId(ticket) != id) continue;
        const QList<Json> replies = objectsIn(field(ticket, "replies"));
        count = int(replies.size());
        answered =
            std::ranges::any_of(replies, [](const Json& reply) { return field(reply, "is_admin") == true; });
        break;
      }
      if (count > baseline || answered || tick >= 6) {
        m_poll.stop();
        m_typing.set(false);
      }
    });
  });
}

Task<void> SupportChat::closeActiveTicket() {
  const auto active = findActiveOpenTicket(m_tickets.get());
  if (!active || ticketId(*active) < 1) co_return;
  const qint64 id = ticketId(*active);
  const QList<Json> before = m_tickets.get();
  QList<Json> closed = before;
  for (Json& ticket : closed) {
    if (ticketId(ticket) == id) ticket["status"] = "closed";
  }
  setTickets(closed);
  notice.add(serviceText("tkResolvedBanner"));
  if (co_await m_api.closeTicket(id)) co_return;
  // No origin took it: the ticket is still open there.
  QList<Json> restored = m_tickets.get();
  for (Json& ticket : restored) {
    if (ticketId(ticket) == id) ticket["status"] = field(*active, "status");
  }
  setTickets(restored);
  notice.add(serviceText("networkError"));
}

Task<void> SupportChat::upload(QString path) {
  if (attached.get().size() >= kMostAttachments) {
    notice.add(serviceText("maxMedia"));
    co_return;
  }
  m_uploading.set(true);
  m_uploadingPath.set(path);
  m_upload = spawn(this, [this, path]() -> Task<void> {
    const UploadResult result = co_await m_api.upload(path);
    if (!result.url) co_return notice.add(result.detail.value_or(serviceText("ticketUploadFail")));
    uploadedFiles().insert(*result.url, path);
    attached.set(attached.get() + QStringList{*result.url});
  });
  co_await settled(*m_upload);
  m_upload.reset();
  m_uploadingPath.set(std::nullopt);
  m_uploading.set(false);
}

void SupportChat::detach(const QString& url) {
  QStringList left = attached.get();
  left.removeAll(url);
  attached.set(left);
}

}  // namespace vesk
