// The last measured delay of every node, and the speed test. Nothing here is estimated.
#pragma once

#include "base/single_flight.h"
#include "features/nodes/notifier/node_directory.h"

namespace vesk {

class NodeLatencies : public Owner {
public:
  explicit NodeLatencies(Container& container);

  const State<NodePings> platformNodePingsNotifier;

  int of(const PlatformNode& node) const { return platformNodePingsNotifier.get().value(node.name); }
  void markTimedOut(const QString& name);  // Until the node is measured again.

  // Through the core while connected, else directly. Throws a ProxyFailure.
  Task<void> speedTest();
  Observable<bool> testing() const { return m_testing; }
  const Subject<> tested;

  bool allTimedOut() const;

private:
  using Measurement = std::pair<int, std::optional<DateTime>>;

  void takeNewMeasurements();
  Task<void> runTest();
  void markAsTesting(bool throughCore);
  void clearTestingMarks();

  Container& m_container;
  NodeDirectory& m_directory;
  ProxiesOverviewNotifier& m_overview;
  QHash<QString, QList<Measurement>> m_seen;  // By node, one for each of its outbounds.
  SingleFlight<void> m_test{this};
  Busy m_testing;
};

inline constexpr Provider<NodeLatencies> nodeLatenciesProvider{"nodeLatenciesProvider"};

}  // namespace vesk
