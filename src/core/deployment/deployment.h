// Whatever belongs to one operator of the service: addresses and public keys. It is read once from
// data/deployment.json beside the program, and never from a place that a user or another program can write.
#pragma once

#include <QStringList>

#include "base/container.h"

namespace vesk {

struct Deployment {
  // A field that is malformed is logged by name and left empty; the others still count.
  static Deployment parse(const QByteArray& json);
  static Deployment read(const QString& path);

  QStringList telegramHosts;  // The messenger's web link hosts.

  QString backupClientUrl;   // Lists other clients that can import the subscription.
  QString setupTutorialUrl;  // Explains how to set up a server.

  QString directDnsAddress;              // The default of the option of that name.
  QStringList formerDirectDnsAddresses;  // Its defaults in earlier versions.

  QStringList builtinFallbackNodes;  // Share links, for a client that has no profile yet.
};

extern const Provider<Deployment> deploymentProvider;

}  // namespace vesk
