// Measures how fast the active node really is, by cutting the core's traffic figures into windows. A
// well-filled window is reported and drives the speed switch; a quiet one reports the latency, and may cause
// a test download.
#pragma once

#include "base/timer.h"
#include "features/proxy/model/active_node.h"
#include "kestrincore/model/core_messages.h"

namespace vesk {

class NodeThroughputTelemetry : public Owner {
public:
  explicit NodeThroughputTelemetry(Container& container);

  void onStats(const SystemInfo& stats);

private:
  struct Window {
    ActiveNode node;
    qint64 baseline = 0;  // The core's download total when it began.
    DateTime start;
    QList<qint64> rates;
  };

  void start();
  void stop();
  void resetWindow(const ActiveNode& node);
  bool flush();
  Task<void> maybeActiveProbe(ActiveNode node);
  Task<std::optional<qint64>> probeDownload();
  ActiveNode activeNode() const;

  Container& m_container;
  Clock& m_clock;
  Timer m_flushTimer;
  Owner m_statsSubscription{this};
  std::optional<QString> m_connectionId;  // Present while connected.
  Window m_window;
  qint64 m_lastTotal = 0;
  bool m_probed = false;  // One test download per run of the program.
  bool m_probing = false;
  bool m_restartWindow = false;
};

inline constexpr Provider<NodeThroughputTelemetry> nodeThroughputTelemetryProvider{
    "nodeThroughputTelemetryProvider"};

}  // namespace vesk
