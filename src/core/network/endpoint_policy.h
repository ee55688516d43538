// Which subscription links are the service's own, and at which origins such a link can be fetched instead.
// The core reads the same policy from a file.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk {

class EndpointPolicy {
public:
  // `subDomains` are host names, with or without a port; each is both an origin and a known host.
  EndpointPolicy(const QStringList& origins, const QStringList& knownHosts, const QStringList& subDomains);

  const QStringList& knownHosts() const { return m_knownHosts; }

  bool owns(const QString& url) const;
  // The addresses to try for a link, in order. A link that is not ours is only ever tried as it is.
  QStringList candidates(const QString& url) const;

  Json toJson() const;
  // Replaces the core's policy file in the directory. Throws a FileError.
  void writeSnapshot(const QString& directory) const;

private:
  QStringList m_origins;
  QStringList m_knownHosts;
};

}  // namespace vesk
