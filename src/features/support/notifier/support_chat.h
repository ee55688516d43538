// The support chat while its page is open: the tickets as one conversation, sending with attachments, the
// short poll for the assistant's answer and the 10 s refresh.
#pragma once

#include "base/stream.h"
#include "base/timer.h"
#include "features/support/data/support_tickets.h"

namespace vesk {

class SupportChat : public Owner {
public:
  static constexpr int kMostAttachments = 5;

  explicit SupportChat(Container& container);

  Observable<QList<Json>> tickets() const { return m_tickets; }
  Observable<QList<Json>> messages() const { return m_messages; }
  Observable<bool> loading() const { return m_loading; }
  Observable<QString> error() const { return m_error; }
  Observable<bool> sending() const { return m_sending; }
  Observable<bool> uploading() const { return m_uploading; }
  Observable<bool> assistantTyping() const { return m_typing; }
  Observable<std::optional<QString>> uploadingPath() const { return m_uploadingPath; }
  Observable<bool> hasActiveTicket() const;

  const State<QString> input;
  const State<QStringList> attached;  // Service URLs, at most five.
  const Subject<QString> notice;      // A short text for the bottom of the window.
  const Subject<bool> arrived;        // New messages are in; true when they came on their own.

  Task<void> load(bool silent = false);
  Task<void> sendMessage();
  Task<void> closeActiveTicket();
  Task<void> upload(QString path);
  void detach(const QString& url);

  // The file that an attachment was uploaded from in this run, if any.
  static std::optional<QString> localFileOf(const QString& url);

private:
  Task<std::optional<qint64>> sendTo(std::optional<Json> active, QString text, QStringList images);
  void startAssistantPoll(qint64 id, int baseline);
  void setTickets(QList<Json> tickets);

  Container& m_container;
  SupportTickets& m_api;
  State<QList<Json>> m_tickets;
  State<QList<Json>> m_messages;
  State<bool> m_loading{true};
  State<QString> m_error;
  State<bool> m_sending;
  State<bool> m_uploading;
  State<bool> m_typing;
  State<std::optional<QString>> m_uploadingPath;
  std::optional<Task<void>> m_upload;
  Timer m_refresh;
  Timer m_poll;
  int m_pollTicks = 0;
};

}  // namespace vesk
