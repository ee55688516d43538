#include "core/deployment/deployment.h"

#include <QCoreApplication>

#include "base/files.h"
#include "core/deployment/deployment_reader.h"

namespace vesk {

Deployment Deployment::parse(const QByteArray& json) {
  DeploymentReader reader(json);
  Deployment deployment;
  reader.read("telegramHosts", deployment.telegramHosts, DeploymentReader::host);
  reader.read("backupClientUrl", deployment.backupClientUrl, DeploymentReader::httpsUrl);
  reader.read("communityUrl", deployment.communityUrl, DeploymentReader::httpsUrl);
  reader.read("sourceUrl", deployment.sourceUrl, DeploymentReader::httpsUrl);
  reader.read("licenseUrl", deployment.licenseUrl, DeploymentReader::httpsUrl);
  reader.read("geoIpUrl", deployment.geoIpUrl, DeploymentReader::httpsUrl);
  reader.read("setupTutorialUrl", deployment.setupTutorialUrl, DeploymentReader::httpsUrl);
  reader.read("inviteHosts", deployment.inviteHosts, DeploymentReader::host);
  reader.read("inviteDomain", deployment.inviteDomain, DeploymentReader::host);
  reader.read("inviteBotUrl", deployment.inviteBotUrl, DeploymentReader::httpsUrl);
  reader.read("xAccount", deployment.xAccount, DeploymentReader::text);
  reader.read("profileHelpUrl", deployment.profileHelpUrl, DeploymentReader::httpsUrl);
  reader.read("freeProfilesUrl", deployment.freeProfilesUrl, DeploymentReader::httpsUrl);
  reader.read("warpTermsUrl", deployment.warpTermsUrl, DeploymentReader::httpsUrl);
  reader.read("warpPrivacyUrl", deployment.warpPrivacyUrl, DeploymentReader::httpsUrl);
  reader.read("webMapUrl", deployment.webMapUrl, DeploymentReader::httpsUrl);
  reader.read("connectionTestUrl", deployment.connectionTestUrl, DeploymentReader::text);
  reader.read("remoteDnsAddress", deployment.remoteDnsAddress, DeploymentReader::text);
  reader.read("directDnsAddress", deployment.directDnsAddress, DeploymentReader::text);
  reader.read("formerDirectDnsAddresses", deployment.formerDirectDnsAddresses, DeploymentReader::text);
  reader.read("builtinFallbackNodes", deployment.builtinFallbackNodes, DeploymentReader::link);
  reader.read("serviceDomain", deployment.serviceDomain, DeploymentReader::host);
  reader.read("ipv6ProbeAddresses", deployment.ipv6ProbeAddresses, DeploymentReader::text);
  reader.read("origins", deployment.origins, DeploymentReader::httpsUrl);
  reader.read("walledHosts", deployment.walledHosts, DeploymentReader::host);
  reader.read("subscriptionHosts", deployment.subscriptionHosts, DeploymentReader::host);
  reader.read("recoverySeed", deployment.recoverySeed, DeploymentReader::text);
  reader.read("extraCa", deployment.extraCa, DeploymentReader::text);
  reader.read("documentKeys", deployment.documentKeys, DeploymentReader::publicKey);
  reader.read("documentMirrors", deployment.documentMirrors, DeploymentReader::httpsUrl);
  reader.read("documentResolvers", deployment.documentResolvers, DeploymentReader::httpsUrl);
  reader.read("egressProbeUrls", deployment.egressProbeUrls, DeploymentReader::link);
  reader.read("speedTestOrigin", deployment.speedTestOrigin, DeploymentReader::link);
  reader.read("installerMirrors", deployment.installerMirrors, DeploymentReader::httpsUrl);
  reader.read("releaseKeys", deployment.releaseKeys, DeploymentReader::publicKey);
  reader.read("landingUrl", deployment.landingUrl, DeploymentReader::httpsUrl);
  deployment.problems = reader.problems();
  return deployment;
}

Deployment Deployment::read(const QString& path) {
  try {
    return parse(readFile(path));
  } catch (const Error& error) {
    return {.problems = {error.message()}};
  }
}

constinit const Provider<Deployment> deploymentProvider{
    "deploymentProvider", [](Container&) {
      return std::make_shared<Deployment>(
          Deployment::read(QCoreApplication::applicationDirPath() + "/data/deployment.json"));
    }};

}  // namespace vesk
