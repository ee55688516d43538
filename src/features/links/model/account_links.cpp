#include "features/links/model/account_links.h"

#include <QRegularExpression>

namespace vesk {

std::optional<QString> inviteCodeOf(const QUrl& link, const QStringList& hosts) {
  static const QRegularExpression wellFormed(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{4,20}"));
  if ((link.scheme() != "https" && link.scheme() != "http") || !hosts.contains(link.host()))
    return std::nullopt;
  const QString code = link.path(QUrl::FullyEncoded).remove('/');
  return wellFormed.match(code).hasMatch() ? std::optional(code) : std::nullopt;
}

bool isPairLink(const QUrl& link) {
  return link.host() == "pair" || link.path().section('/', 0, 0, QString::SectionSkipEmpty) == "pair";
}

}  // namespace vesk
