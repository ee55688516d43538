#include "app/healing_wiring.h"

#include "features/diagnostics/resource_telemetry.h"
#include "features/healing/data/node_block_reporter.h"
#include "features/healing/notifier/cdn_edge_heal.h"
#include "features/healing/notifier/connection_guard.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "features/speed_switch/node_throughput_telemetry.h"

namespace vesk {

void startHealing(Container& container) {
  container.get(connectionGuardProvider);
  container.get(cdnEdgeHealProvider);
  container.get(nodeThroughputTelemetryProvider);
  container.get(resourceTelemetryProvider);
  container.get(proxiesOverviewNotifierProvider)
      .probed.listen(container, [&container](const ProbeReport& report) {
        container.get(nodeBlockReporterProvider).reportTimeoutNodes(report.failed, report.reached);
      });
}

}  // namespace vesk
