#include "features/control_plane/data/web_addresses.h"

#include <QHostAddress>

#include "core/deployment/deployment.h"
#include "core/network/https_origin.h"
#include "features/control_plane/data/origins.h"
#include "features/control_plane/data/pool_probes.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

// A bare address serves the API, but is no website to send a browser to.
QStringList withoutIpHosts(QStringList origins) {
  origins.removeIf([](const QString& origin) { return !QHostAddress(hostOf(origin)).isNull(); });
  return origins;
}

}  // namespace

WebAddresses::WebAddresses(Container& container)
    : m_container(container),
      m_deployment(container.get(deploymentProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_origins(container.get(originsProvider)) {}

Json WebAddresses::dynamicShareConfig() const {
  const Json share = storedJson(m_store, kShareKey);
  return share.is_object() ? share : Json::object();
}

QStringList WebAddresses::configuredWebsiteOrigins() const {
  const Json share = dynamicShareConfig();
  QStringList names = textsIn(field(share, "website_domains"));
  if (const auto host = looseField<QString>(share, "website_host")) names.prepend(*host);
  for (QString& name : names) name = name.contains("://") ? name.trimmed() : "https://" + name.trimmed();
  return withoutIpHosts(httpsOrigins(names));
}

std::optional<QString> WebAddresses::bestUnwalled(QStringList origins) const {
  origins.removeIf([this](const QString& origin) { return m_origins.isWalledBrand(origin); });
  if (origins.isEmpty()) return std::nullopt;
  QStringList live = origins;
  live.removeIf([this](const QString& origin) { return m_origins.isCoolingDown(origin); });
  const auto lastGood = m_origins.lastGood();
  return lastGood && live.contains(*lastGood) ? lastGood : live.value(0, origins.first());
}

QString WebAddresses::webBase() const {
  if (const auto configured = bestUnwalled(configuredWebsiteOrigins())) return *configured;
  const QStringList ordinary = withoutIpHosts(m_origins.ordinaryEndpoints());
  return bestUnwalled(ordinary).value_or((ordinary + m_deployment.origins).value(0));
}

QString WebAddresses::webUrl(const QString& path) const {
  return webBase() + (path.startsWith('/') ? path : '/' + path);
}

QString WebAddresses::staticLandingUrl() const {
  return textsIn(storedJson(m_store, kLandingUrlsKey), "http").value(0, m_deployment.landingUrl);
}

QStringList WebAddresses::staticDownloadMirrors() const {
  const QStringList stored = textsIn(field(storedJson(m_store, kDownloadMirrorsKey), "windows"), "http");
  return stored.isEmpty() ? m_deployment.installerMirrors : stored;
}

Task<QString> WebAddresses::pickDownloadUrl(QString url) {
  QStringList candidates = staticDownloadMirrors();
  if (url.startsWith("http")) candidates.prepend(url);
  candidates.removeDuplicates();

  PoolProbes& probes = m_container.get(poolProbesProvider);
  Json results = Json::object();
  QString picked;
  for (const QString& candidate : candidates) {
    const bool answers = co_await probes.answersHead(candidate);
    const QString host = hostOf(candidate);
    results[(host.isEmpty() ? candidate : host).toStdString()] = answers;
    if (!answers) continue;
    picked = candidate;
    break;
  }
  probes.reportDomainProbe("download", results, picked);
  co_return picked.isEmpty() ? candidates.value(0, url) : picked;
}

QString WebAddresses::perAppListBase() const {
  return m_store.getLoose<QString>(kPerAppListBaseKey).value_or(QString());
}

QStringList WebAddresses::egressProbeUrls() const {
  return textsIn(storedJson(m_store, kProbeUrlsKey));
}

}  // namespace vesk
