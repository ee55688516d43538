// One run of the core, from start to stop: its inbounds, its delay tests and its traffic figures.
#pragma once

#include "sandbox/core/listener.h"
#include "sandbox/core/node_group.h"
#include "sandbox/core/outlets.h"
#include "sandbox/core/proxy.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vesk::sandbox {

// Bytes, or bytes per second.
struct Traffic {
  qint64 up = 0;
  qint64 down = 0;
};

class Run {
public:
  // Throws Refusal when a port cannot be had.
  Run(Outlets& outlets, std::vector<Node> nodes, const Json& options, std::string profile);
  ~Run();

  // These two throw Refusal for an unknown tag.
  void select(const std::string& group, const std::string& member);
  void testDelays(const std::string& tag);

  // Reports this rate on top of the counted bytes, from now on.
  void addTraffic(Traffic perSecond);
  // Counts these bytes as carried by the active node, without a jump in the rate, and reports the new totals.
  void countTraffic(Traffic bytes);

private:
  void serve(QTcpSocket* client, const std::string& inbound);
  void count(size_t node, Traffic bytes);
  void publishGroups();
  void publishStatistics(Traffic perSecond);
  void tick();

  Outlets& m_outlets;
  NodeGroup m_group;
  const std::string m_profile;
  const std::string m_testUrl;
  Traffic m_total;
  Traffic m_totalAtLastTick;
  Traffic m_added;
  QElapsedTimer m_sinceLastTick;
  bool m_ownsSystemProxy = false;
  Listener m_mixed;
  Listener m_control;
  QTimer m_ticker;
  QTimer m_tester;  // Also owns the tests in flight.
};

}  // namespace vesk::sandbox
