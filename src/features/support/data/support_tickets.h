// The service's ticket API: the user's tickets, replies, new tickets, closing one, and attachments.
// None of these throws.
#pragma once

#include "features/auth/data/auth_service.h"

namespace vesk {

// A URL means success; a detail is the service's refusal, to show as it is; neither is a plain failure.
struct UploadResult {
  std::optional<QString> url;
  std::optional<QString> detail;
};

class SupportTickets : public Owner {
public:
  explicit SupportTickets(Container& container)
      : m_container(container), m_auth(container.get(authServiceProvider)) {}

  // Only the first page: at most 50, newest first. None without a readable answer.
  Task<std::optional<QList<Json>>> listTickets();
  // Fetching a replied ticket marks its answer as seen.
  Task<void> markRepliedTicketsViewed(QList<Json> tickets);

  Task<ApiResponse> reply(qint64 id, QString content, QStringList images);
  // A subject that an open ticket has already is tried once more with a suffix.
  Task<ApiResponse> openTicket(QString subject, QString content, QStringList images);
  Task<bool> closeTicket(qint64 id);

  // Every origin in turn, through the core's port while there is one and then directly.
  Task<UploadResult> upload(QString path);

  // Absolute addresses to try in turn for an image of a message.
  QStringList reachableImageUrls(const QString& url) const;

private:
  QStringList originsInTurn() const;
  Task<HttpResponse> sendFile(QString url, QString path, std::optional<int> proxyPort);

  Container& m_container;
  AuthService& m_auth;
};

inline constexpr Provider<SupportTickets> supportTicketsProvider{"supportTicketsProvider"};

}  // namespace vesk
