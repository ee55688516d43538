#include "features/app_update/data/download_addresses.h"

#include "base/uri.h"
#include "core/deployment/deployment.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

QStringList loadDefaultMirrors(Container& container) {
  const Json stored = storedJson(container.get(sharedPreferencesProvider), kDownloadMirrorsKey);
  const QStringList announced = textsIn(field(stored, "windows"), "http").filter(".exe", Qt::CaseInsensitive);
  return announced.isEmpty() ? container.get(deploymentProvider).installerMirrors : announced;
}

}  // namespace

QString mainDownloadUrl(Container& container, const QString& path) {
  return originOf(container.get(deploymentProvider).installerMirrors.value(0)) + path;
}

QStringList buildCandidateUrls(Container& container, const QString& url) {
  QStringList candidates;
  for (const QString& given : QStringList{url} + loadDefaultMirrors(container)) {
    const QString text = given.trimmed();
    const bool isWeb = text.startsWith("http://") || text.startsWith("https://");
    if (isWeb && QUrl(text).isValid() && QUrl(text).path().endsWith(".exe", Qt::CaseInsensitive))
      candidates.append(text);
  }
  candidates.removeDuplicates();
  return candidates;
}

}  // namespace vesk
