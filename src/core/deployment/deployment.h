// Whatever belongs to one operator of the service: addresses and public keys. It is read once from
// data/deployment.json beside the program, and never from a place that a user or another program can write.
#pragma once

#include <QStringList>

#include "base/container.h"

namespace vesk {

struct Deployment {
  // A field that is malformed is named in `problems` and left empty; the others still count.
  static Deployment parse(const QByteArray& json);
  static Deployment read(const QString& path);

  QStringList problems;  // The start-up logs them, once it has a log file.

  QStringList telegramHosts;  // The messenger's web link hosts.

  QString backupClientUrl;  // Lists other clients that can import the subscription.
  QString communityUrl;     // The product's channel in that messenger.
  QString sourceUrl;        // The client's source repository.
  QString licenseUrl;
  QString geoIpUrl;          // Answers with the caller's "country_code".
  QString setupTutorialUrl;  // Explains how to set up a server.

  QStringList inviteHosts;  // The web and short-link hosts of invitation links.
  QString inviteDomain;     // Of the links that the client writes for an invite code.
  QString inviteBotUrl;     // The service's bot in the messenger, which takes "?start=inv_" and a code.
  QString xAccount;         // The handle of the product on X, for tasks that name none.
  QString profileHelpUrl;   // Explains how to add a profile.
  QString freeProfilesUrl;  // The list of free subscriptions that the add-profile sheet offers.
  QString warpTermsUrl;
  QString warpPrivacyUrl;
  QString webMapUrl;  // Takes "latitude,longitude" as its query parameter "ll".

  QString connectionTestUrl;             // The default of the option of that name.
  QString remoteDnsAddress;              // Likewise.
  QString directDnsAddress;              // Likewise.
  QStringList formerDirectDnsAddresses;  // Its defaults in earlier versions.

  QStringList builtinFallbackNodes;  // Share links, for a client that has no profile yet.
  QString serviceDomain;             // A profile's name that contains it is not shown.
  QStringList ipv6ProbeAddresses;    // Always reachable on port 443.

  QStringList origins;            // Of the service's API, in the order to try.
  QStringList walledHosts;        // Hosts that are widely blocked: their origins are tried last.
  QStringList subscriptionHosts;  // Further hosts that serve the service's subscriptions.
  QString recoverySeed;           // See ControlRecoveryConfig::parseSeed.
  QString extraCa;                // In PEM; trusted beside the system's authorities.

  QStringList documentKeys;       // Ed25519 keys, one of which signs the configuration documents.
  QStringList documentMirrors;    // Addresses of the full document.
  QStringList documentResolvers;  // DNS-over-HTTPS queries for the TXT records with the compact one.

  QStringList egressProbeUrls;  // Answer 204. Used until the service names its own.
  QString speedTestOrigin;      // Serves "/__down?bytes=N".

  QStringList installerMirrors;  // The first is the main download host.
  QStringList releaseKeys;       // Ed25519 keys, one of which signs each release manifest.
  QString landingUrl;            // Where users find another way in.
};

extern const Provider<Deployment> deploymentProvider;

}  // namespace vesk
