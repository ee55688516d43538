// Measures, without the core, how long each node takes to accept a TCP connection.
#pragma once

#include "base/clock.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

// Each entry is "host:port".
struct ProbeReport {
  QStringList failed;
  QStringList reached;
};

// Entries that only carry a message are skipped, and so are nodes that do not listen on TCP.
bool canBeProbedDirectly(const OutboundInfo& item);

// `onDelay` is told each node's tag and delay as soon as it is known.
Task<ProbeReport> probeNodes(Clock& clock, QList<OutboundInfo> items,
                             std::function<void(const QString&, int)> onDelay);

}  // namespace vesk
