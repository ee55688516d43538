#include "core/network/https_origin.h"

#include <QUrl>

namespace vesk {

std::optional<QString> httpsOrigin(const QString& text) {
  QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || !url.userInfo().isEmpty() ||
      url.hasQuery() || url.hasFragment() || url.port() == 0 ||
      !(url.path().isEmpty() || url.path() == "/")) {
    return std::nullopt;
  }
  if (url.port() == 443) url.setPort(-1);
  return url.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo | QUrl::RemovePath);
}

QStringList httpsOrigins(const QStringList& texts) {
  QStringList origins;
  for (const QString& text : texts) {
    if (const auto origin = httpsOrigin(text)) origins.append(*origin);
  }
  return origins;
}

QString hostOf(const QString& address) {
  return QUrl(address).host(QUrl::FullyEncoded);
}

}  // namespace vesk
