// Checks from the user's own network which of the service's subscription hosts and TLS server names can be
// reached, and reports the outcome as "domain_probe". Nobody needs to wait for a probe, and none fails.
#pragma once

#include <QStringList>

#include "base/clock.h"
#include "base/json.h"

namespace vesk {

struct ProbeSchedule {
  Duration throttle = 1h;
  Duration settleDelay = 0s;
  bool skipWhenTunnelled = false;
};

class PoolProbes : public Owner {
public:
  explicit PoolProbes(Container& container);

  Task<void> probeAndReportDomainPool(QStringList hosts, ProbeSchedule schedule = {});
  // Never runs through the tunnel, whatever the schedule says.
  Task<void> probeAndReportSniPool(ProbeSchedule schedule = {});

  // For each return to the foreground.
  Task<void> probeSubPoolRoutinely(const QStringList& hosts) {
    return probeAndReportDomainPool(hosts, {12h, 6s, true});
  }
  Task<void> probeSniPoolRoutinely() { return probeAndReportSniPool({72h, 20s}); }

  // Whether a direct HEAD request gets any answer within 5 s.
  Task<bool> answersHead(QString url);
  // `results` maps hosts to booleans; nothing is sent when it is empty.
  void reportDomainProbe(const QString& purpose, const Json& results, const QString& pickedUrl);

private:
  Task<bool> awaitTurn(QString pool, ProbeSchedule schedule);
  QStringList sniBatch(const QStringList& names);

  Container& m_container;
  Clock& m_clock;
};

inline constexpr Provider<PoolProbes> poolProbesProvider{"poolProbesProvider"};

}  // namespace vesk
