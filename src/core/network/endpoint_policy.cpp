#include "core/network/endpoint_policy.h"

#include <QDir>
#include <QUrl>

#include "base/files.h"
#include "core/network/https_origin.h"

namespace vesk {

EndpointPolicy::EndpointPolicy(const QStringList& origins, const QStringList& knownHosts,
                               const QStringList& subDomains) {
  const QStringList controlOrigins = httpsOrigins(origins);
  QStringList subOrigins;
  for (const QString& domain : subDomains) subOrigins += httpsOrigins({"https://" + domain});

  m_origins = controlOrigins + subOrigins;
  m_origins.removeDuplicates();
  for (const QString& origin : subOrigins + controlOrigins) m_knownHosts.append(hostOf(origin));
  m_knownHosts += knownHosts;
  m_knownHosts.removeDuplicates();
}

bool EndpointPolicy::owns(const QString& url) const {
  const QUrl link(url.trimmed());
  const QString path = link.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded);
  return link.isValid() && link.scheme() == "https" && link.userInfo().isEmpty() &&
         m_knownHosts.contains(link.host(QUrl::FullyEncoded)) && path.startsWith("/sub/");
}

QStringList EndpointPolicy::candidates(const QString& url) const {
  const QString link = url.trimmed();
  if (!owns(link)) return {link};

  const QString rest = QUrl(link).toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority);
  QStringList urls;
  for (const QString& origin : m_origins) urls.append(origin + rest);
  // A host that is only remembered may have changed hands, and must not see the link again.
  if (std::ranges::any_of(m_origins, [&](const QString& origin) { return hostOf(origin) == hostOf(link); })) {
    urls.append(link);
  }
  urls.removeDuplicates();
  return urls;
}

Json EndpointPolicy::toJson() const {
  return {{"version", 1}, {"origins", m_origins}, {"known_hosts", m_knownHosts}};
}

void EndpointPolicy::writeSnapshot(const QString& directory) const {
  QDir().mkpath(directory);
  replaceFile(directory + "/vesk_endpoint_policy.json", encodeJson(toJson()));
}

}  // namespace vesk
