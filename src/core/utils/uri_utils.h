// The one way to open a link outside the program. The process runs elevated, so the scheme is checked here.
#pragma once

#include <QDir>

#include "core/deployment/deployment.h"
#include "platform/url_opener.h"

namespace vesk {

// No launch throws: each tells whether the link opened.
class UriUtils : public Owner {
public:
  explicit UriUtils(Container& container);

  // Only http, https and tg.
  Task<bool> tryLaunch(QUrl uri);

  // The messenger's own application first, then the web page.
  Task<bool> tryLaunchTelegram(QUrl uri);
  std::optional<QUrl> telegramDeepLink(const QUrl& uri) const;

  // For the client's own folders, never for a path that came from outside.
  Task<bool> tryOpenFolder(const QDir& folder);

private:
  Task<bool> launch(QUrl uri, bool allowed);

  UrlOpener& m_opener;
  const Deployment& m_deployment;
};

inline constexpr Provider<UriUtils> uriUtilsProvider{"uriUtilsProvider"};

}  // namespace vesk
