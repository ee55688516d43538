#include "core/utils/uri_utils.h"

#include "base/uri.h"
#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"UriUtils"};

}  // namespace

UriUtils::UriUtils(Container& container)
    : m_opener(container.get(urlOpenerProvider)), m_deployment(container.get(deploymentProvider)) {}

Task<bool> UriUtils::tryLaunch(QUrl uri) {
  return launch(uri, uri.isValid() && QStringList{"http", "https", "tg"}.contains(uri.scheme()));
}

Task<bool> UriUtils::tryLaunchTelegram(QUrl uri) {
  if (const auto own = telegramDeepLink(uri); own && co_await tryLaunch(*own)) co_return true;
  co_return co_await tryLaunch(uri);
}

std::optional<QUrl> UriUtils::telegramDeepLink(const QUrl& uri) const {
  const QStringList segments = uri.path().split('/', Qt::SkipEmptyParts);
  if (!m_deployment.telegramHosts.contains(uri.host()) || segments.size() != 1) return std::nullopt;
  const QString& name = segments.first();
  if (name.startsWith('+')) return QUrl("tg://join?invite=" + encodeComponent(name.mid(1)));
  return QUrl("tg://resolve?domain=" + encodeComponent(name));
}

Task<bool> UriUtils::tryOpenFolder(const QDir& folder) {
  return launch(QUrl::fromLocalFile(folder.absolutePath()), folder.exists());
}

Task<bool> UriUtils::launch(QUrl uri, bool allowed) {
  const QString shown = originOf(uri);  // The rest may be a payment's or an invitation's secret.
  loggy.debug("launching [", shown, "]");
  try {
    if (allowed && m_opener.canOpen(uri)) co_return co_await m_opener.open(uri);
    loggy.warning("can't launch [", shown, "]");
  } catch (const std::exception&) {
    loggy.warning("error launching [", shown, "]", std::current_exception());
  }
  co_return false;
}

}  // namespace vesk
