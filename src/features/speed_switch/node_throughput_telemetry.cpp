/*
 * Follows the service's running state: start() opens a session and subscribes to the traffic
 * figures, stop() ends both. onStats() collects plausible rates in m_window, and flush() closes
 * the window on a change of node, every 600 seconds and at the end of the session. A full window
 * goes out as an event and to the speed switch. After a quiet one the timer may start a test
 * download, during which m_probing and m_restartWindow keep its traffic out of the windows.
 */
#include "features/speed_switch/node_throughput_telemetry.h"

#include <cmath>

#include "core/deployment/deployment.h"
#include "core/http_client/routed_http_client.h"
#include "core/logger/logger.h"
#include "features/connection/model/connection_status.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/throttle_store.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "features/speed_switch/auto_speed_switch_service.h"
#include "features/speed_switch/real_traffic.h"
#include "features/stats/stats_notifier.h"

namespace vesk {
namespace {

constexpr Logger loggy{"NodeThroughputTelemetry"};

// Rates outside these, in bytes per second, are background noise or a counter's glitch.
constexpr qint64 kIdleRate = 131'072;
constexpr qint64 kImpossibleRate = 1'250'000'000;
// When the list is full the oldest rate is dropped, so a long window is judged by its latest
// samples.
constexpr qsizetype kMostSamples = 900;

// A window has to reach all three of these. 3,000,000 bytes in 600 seconds with only 4 samples
// still make a quiet one.
constexpr qint64 kFullWindowBytes = 2'097'152;
constexpr qint64 kFullWindowSeconds = 8;
constexpr qsizetype kFullWindowSamples = 5;

constexpr qint64 kProbeBytes = 5'000'000;
constexpr qint64 kRampUpBytes = 1'000'000;
constexpr const char* kProbeUserAgent =
    "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Mobile "
    "Safari/537.36";

// Takes a copy to sort, and needs at least one rate. With 5 rates the index is 4 * 0.9 = 3.6,
// rounded to 4, the highest; with 11 it is 9, the second highest.
qint64 ninetiethPercentile(QList<qint64> rates) {
  std::ranges::sort(rates);
  return rates[std::lround(static_cast<double>(rates.size() - 1) * 0.9)];
}

// 1,250,000 bytes per second give 10.
double toMbps(qint64 rate) {
  return static_cast<double>(rate) * 8 / 1'000'000;
}

Json throughputDetail(const ClientEvents& events, const ActiveNode& node, qint64 rate, const char* mode,
                      qint64 seconds, qint64 bytes) {
  Json detail = node.toDetail();
  // Rounded to two decimals: 12.3456 becomes 12.35.
  detail.update({{"mbps", std::round(toMbps(rate) * 100) / 100}, {"mode", mode}});
  if (node.rtt) detail["rtt_ms"] = *node.rtt;
  detail.update({{"dur_s", seconds}, {"bytes", bytes}});
  detail.update(events.sender({"ver", "build", "platform"}));
  return detail;
}

}  // namespace

NodeThroughputTelemetry::NodeThroughputTelemetry(Container& container)
    : m_container(container), m_clock(container.get(clockProvider)), m_flushTimer(this, m_clock) {
  const State<bool>& running = container.get(serviceRunningProvider);
  running.listen(this, [this](bool connected) { connected ? start() : stop(); });
  // Covers a service that was already running when this object was made.
  if (running.get()) start();
}

void NodeThroughputTelemetry::start() {
  m_connectionId = concat("conn_", m_clock.now().sinceEpoch().count());
  // A window without a node name reports nothing, so the time before the first figures produces no
  // event.
  m_window = {};
  m_container.get(autoSpeedSwitchServiceProvider).start();
  m_container.get(statsNotifierProvider)
      .use(m_statsSubscription)
      .listen(m_statsSubscription, [this](const SystemInfo& stats) { onStats(stats); });
  // Only here is the window's node sure to be the one that a test download would go through.
  m_flushTimer.repeat(600s, [this] {
    if (!flush() && m_window.node.name) maybeActiveProbe(m_window.node);
  });
}

void NodeThroughputTelemetry::stop() {
  // Comes first, because the last window's event still needs the connection's id, which is cleared
  // below.
  flush();
  m_container.get(autoSpeedSwitchServiceProvider).stop();
  m_statsSubscription.renewLife();
  m_flushTimer.stop();
  m_connectionId.reset();
}

void NodeThroughputTelemetry::onStats(const SystemInfo& stats) {
  // Figures that arrive during a test download are dropped whole, so m_lastTotal stays where it
  // was.
  if (!m_connectionId || m_probing || stats.downlinkTotal <= 0) return;
  m_lastTotal = stats.downlinkTotal;
  // The first figure after a test download becomes the new baseline, which puts the downloaded
  // bytes before the window.
  if (std::exchange(m_restartWindow, false)) return resetWindow(m_window.node);

  const ActiveNode active = activeNode();
  // For the same node a newer latency or pick is taken over, but a missing one does not erase what
  // is known.
  if (active.name && active.name == m_window.node.name) {
    if (active.rtt) m_window.node.rtt = active.rtt;
    if (active.pick) m_window.node.pick = active.pick;
  } else if (active.name || !m_window.node.name) {
    flush();
    resetWindow(active);
  }

  // Such a rate is no sample, yet its bytes still count towards the window, since those come from
  // the totals.
  if (stats.downlink <= kIdleRate || stats.downlink >= kImpossibleRate) return;
  m_window.rates.append(stats.downlink);
  if (m_window.rates.size() > kMostSamples) m_window.rates.removeFirst();
  m_container.get(realTrafficProvider).markRealTraffic();
}

void NodeThroughputTelemetry::resetWindow(const ActiveNode& node) {
  m_window = {.node = node, .baseline = m_lastTotal, .start = m_clock.now()};
}

// Reports the window and begins the next. True when it was full.
bool NodeThroughputTelemetry::flush() {
  // Copied because the reset on the next line replaces m_window. The new window keeps the node,
  // which the timer relies on for the test download.
  const Window window = m_window;
  resetWindow(window.node);
  if (!window.node.name) return false;

  ClientEvents& events = m_container.get(clientEventsProvider);
  const qint64 bytes = m_lastTotal - window.baseline;
  const qint64 seconds = inSeconds(m_clock.now() - window.start);
  if (bytes < kFullWindowBytes || seconds < kFullWindowSeconds || window.rates.size() < kFullWindowSamples) {
    Json detail = window.node.toDetail();
    detail["rtt_ms"] = window.node.rtt;
    detail.update(events.sender({"ver", "build", "platform"}));
    if (window.node.rtt)
      events.reportClientEvent({.event = "node_rtt", .detail = detail, .sessionId = m_connectionId});
    return false;
  }

  const qint64 rate = ninetiethPercentile(window.rates);
  events.reportClientEvent({.event = "node_throughput",
                            .detail = throughputDetail(events, window.node, rate, "passive", seconds, bytes),
                            .sessionId = m_connectionId});
  m_container.get(autoSpeedSwitchServiceProvider).onThroughputWindow(window.node, toMbps(rate));
  return true;
}

Task<void> NodeThroughputTelemetry::maybeActiveProbe(ActiveNode node) {
  // A node that advertises its speed needs no test.
  if (m_probed || activeNode().advertisedMbps) co_return;
  // Whatever follows, the download's own bytes must not enter a window.
  const Finally restart([this] {
    m_probing = false;
    m_restartWindow = true;
  });
  ThrottleStore& throttles = m_container.get(throttleStoreProvider);
  const QString key = "active_probe_at_" + *node.name;
  if (throttles.throttled(key, 24h)) co_return;

  // Set before the wait, so that neither a second test nor the figures of this one can slip in
  // meanwhile.
  m_probed = m_probing = true;
  // Kept because a disconnection during the download clears the member, and the event belongs to
  // the session that began it.
  const auto connectionId = m_connectionId;
  const auto rate = co_await probeDownload();
  if (!rate || *rate <= 0) co_return;
  // Marked only after a usable result, so a failed download does not hold this node back for a day
  // in a later run.
  throttles.markThrottle(key);
  node.pick.reset();
  // Derived from the rate, not measured: at 2,000,000 bytes per second, 2.5 seconds are reported
  // as 3.
  const qint64 seconds = std::llround(static_cast<double>(kProbeBytes) / static_cast<double>(*rate));
  ClientEvents& events = m_container.get(clientEventsProvider);
  events.reportClientEvent({.event = "node_throughput",
                            .detail = throughputDetail(events, node, *rate, "active", seconds, kProbeBytes),
                            .sessionId = connectionId});
}

// In bytes per second, without the first megabyte, in which the connection is still ramping up.
Task<std::optional<qint64>> NodeThroughputTelemetry::probeDownload() {
  struct Progress {
    qint64 received = 0;
    qint64 rampUp = 0;
    std::optional<Stopwatch> sinceRampUp;
  };
  const auto progress = std::make_shared<Progress>();
  const auto count = [this, progress](const HttpResponse& head, const QByteArray& piece) {
    // Ends the download, so that an error page is never measured as speed.
    if (head.status != 200) throw FormatError(concat("HTTP ", head.status));
    progress->received += piece.size();
    if (progress->sinceRampUp || progress->received < kRampUpBytes) return;
    // The piece that crosses the limit belongs to the ramp-up too. If it brings the total to
    // 1,040,000, the remaining 3,960,000 bytes are timed; in 2 seconds they make 1,980,000 bytes
    // per second.
    progress->rampUp = progress->received;
    progress->sinceRampUp.emplace(m_clock);
  };

  const QString url =
      concat(m_container.get(deploymentProvider).speedTestOrigin, "/__down?bytes=", kProbeBytes);
  const auto done = co_await settled(
      m_container.get(httpClientProvider).getStream(url, 30s, count, {.userAgent = kProbeUserAgent}));
  if (!done) loggy.warning("probe download failed", done.error());
  // A complete download has also passed the ramp-up, so sinceRampUp is set below. That holds only
  // while kProbeBytes is no smaller than kRampUpBytes.
  if (!done || progress->received < kProbeBytes) co_return std::nullopt;

  const std::chrono::duration<double> time = progress->sinceRampUp->elapsed();
  // Guards the division when nearly everything came in one piece.
  if (time < 1us) co_return std::nullopt;
  co_return std::llround(static_cast<double>(progress->received - progress->rampUp) / time.count());
}

ActiveNode NodeThroughputTelemetry::activeNode() const {
  return ActiveNode::of(m_container.get(activeProxyNotifierProvider).state().get());
}

}  // namespace vesk
