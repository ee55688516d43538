#include "features/nodes/notifier/node_latencies.h"

#include "features/connection/model/connection_status.h"

namespace vesk {
namespace {

constexpr Duration kLongestWaitForDelays = 15s;

// That of the best entry line.
int delayOf(const QList<OutboundInfo>& outbounds) {
  const int delay = outbounds.isEmpty() ? 0 : bestNodeOf(outbounds).urlTestDelay;
  return std::clamp(delay, 0, kTimedOutDelay);
}

bool isComplete(const NodePings& pings) {
  return std::ranges::find(pings, kTestingDelay) == pings.end();
}

}  // namespace

NodeLatencies::NodeLatencies(Container& container)
    : m_container(container),
      m_directory(container.get(nodeDirectoryProvider)),
      m_overview(container.get(proxiesOverviewNotifierProvider)) {
  m_directory.updated.listen(this, [this] { takeNewMeasurements(); });
  takeNewMeasurements();
}

// The core repeats its old delays with every update, and those must not wipe out a mark.
void NodeLatencies::takeNewMeasurements() {
  NodePings pings = platformNodePingsNotifier.get();
  for (const PlatformNode& node : m_directory.platformNodesNotifier().get()) {
    const auto outbounds = m_directory.outboundsOf(node);
    QList<Measurement> measurements;
    for (const OutboundInfo& outbound : outbounds)
      measurements.append({outbound.urlTestDelay, outbound.urlTestTime});
    if (std::exchange(m_seen[node.name], measurements) == measurements) continue;
    if (const int delay = delayOf(outbounds); delay > 0) pings[node.name] = delay;
  }
  platformNodePingsNotifier.set(pings);
}

void NodeLatencies::markTimedOut(const QString& name) {
  if (!name.isEmpty())
    platformNodePingsNotifier.update([&](NodePings& pings) { pings[name] = kTimedOutDelay; });
}

bool NodeLatencies::allTimedOut() const {
  const NodePings& pings = platformNodePingsNotifier.get();
  PlatformNodes usable = m_directory.platformNodesNotifier().get();
  usable.removeIf(std::not_fn(isSelectable));
  return !usable.isEmpty() &&
         std::ranges::all_of(usable, [&](auto& node) { return pings.value(node.name) >= kTimedOutDelay; });
}

Task<void> NodeLatencies::speedTest() {
  return m_test.run([this] { return runTest(); });
}

Task<void> NodeLatencies::runTest() {
  const auto testing = m_testing.hold();
  const bool throughCore = m_container.get(serviceRunningProvider).get();
  markAsTesting(throughCore);
  m_overview.unfreezeSort();
  const auto outcome = co_await settled(throughCore ? m_overview.urlTest() : m_overview.directProbe());
  if (outcome && throughCore) {
    const Task<NodePings> complete = platformNodePingsNotifier.until(isComplete);
    co_await settled(m_container.get(clockProvider).withTimeout(complete, kLongestWaitForDelays));
  }
  clearTestingMarks();
  if (!outcome) std::rethrow_exception(outcome.error());
  tested.add();
}

void NodeLatencies::markAsTesting(bool throughCore) {
  NodePings pings;
  for (const PlatformNode& node : m_directory.platformNodesNotifier().get()) {
    const auto outbounds = m_directory.outboundsOf(node);
    if (throughCore ? !outbounds.isEmpty() : std::ranges::any_of(outbounds, canBeProbedDirectly))
      pings[node.name] = kTestingDelay;
  }
  platformNodePingsNotifier.set(pings);
}

// A node that brought nothing new goes back to what the core last said of it.
void NodeLatencies::clearTestingMarks() {
  NodePings pings = platformNodePingsNotifier.get();
  pings.removeIf([](const NodePings::iterator& entry) { return *entry == kTestingDelay; });
  for (const PlatformNode& node : m_directory.platformNodesNotifier().get()) {
    if (!pings.contains(node.name)) pings[node.name] = delayOf(m_directory.outboundsOf(node));
  }
  platformNodePingsNotifier.set(pings);
}

}  // namespace vesk
