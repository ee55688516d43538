#include "features/proxy/data/direct_probe.h"

#include "core/network/socket_probes.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr Duration kLimit = 2200ms;
constexpr int kDefaultPort = 443;

// With more, a huge list runs out of sockets and reports healthy nodes as blocked.
constexpr qsizetype kMostAtOnce = 256;

struct Run {
  Clock& clock;
  QList<OutboundInfo> waiting;
  std::function<void(const QString&, int)> onDelay;
  ProbeReport report;
};

Task<int> probe(std::shared_ptr<Run> run, QString host, int port) {
  if (host.isEmpty()) co_return kTimedOutDelay;
  const Stopwatch stopwatch(run->clock);
  const bool reached = co_await acceptsConnection(run->clock, host, port, kLimit);
  (reached ? run->report.reached : run->report.failed).append(concat(host, ":", port));
  co_return reached ? std::max(1, int(stopwatch.milliseconds())) : kTimedOutDelay;
}

Task<void> probeWhileAnyWaits(std::shared_ptr<Run> run) {
  while (!run->waiting.isEmpty()) {
    const OutboundInfo node = run->waiting.takeFirst();
    const int delay = co_await probe(run, node.host, node.port < 1 ? kDefaultPort : node.port);
    run->onDelay(node.tag, delay);
  }
}

}  // namespace

bool canBeProbedDirectly(const OutboundInfo& item) {
  const QString type = item.type.toLower();
  return !item.isGroup && !isInfoNode(item.tagDisplay.isEmpty() ? item.tag : item.tagDisplay) &&
         !type.contains("hysteria") && !type.contains("hy2");
}

Task<ProbeReport> probeNodes(Clock& clock, QList<OutboundInfo> items,
                             std::function<void(const QString&, int)> onDelay) {
  items.removeIf(std::not_fn(canBeProbedDirectly));
  const auto run = std::make_shared<Run>(clock, items, onDelay);
  QList<Task<void>> lanes;
  while (!run->waiting.isEmpty() && lanes.size() < kMostAtOnce) lanes.append(probeWhileAnyWaits(run));
  co_await whenAll(lanes);
  co_return run->report;
}

}  // namespace vesk
