/*
 * Ties the two listeners, the node group and two timers to the outlets. A proxied connection keeps
 * the node that was active when its target was routed, and its bytes go through count() into that
 * node's record and the run's total. The ticker turns the growth of the total into a rate, while
 * the tester measures the nodes at its own interval. Nothing is locked, so all calls belong on the
 * thread of the event loop.
 */
#include "sandbox/core/run.h"

#include "sandbox/core/fetch.h"
#include "sandbox/core/system_proxy.h"

namespace vesk::sandbox {
namespace {

constexpr std::chrono::seconds kTick{1};
constexpr int kTestLimitMs = 5000;

std::string cycleSummary(size_t failed, size_t total) {
  return QString("URL test cycle: %1 ok / %2 failed of %3 nodes")
      .arg(total - failed)
      .arg(failed)
      .arg(total)
      .toStdString();
}

}  // namespace

// Members are built in the order of their declaration, so the group and the totals exist before
// the listeners whose callbacks use them. Destruction runs backwards: tests in flight and
// connections go before the group they refer to. Keep that order when adding members.
Run::Run(Outlets& outlets, std::vector<Node> nodes, const Json& options, std::string profile)
    : m_outlets(outlets),
      m_group(std::move(nodes)),
      m_profile(std::move(profile)),
      m_testUrl(textAt(options, "/connection-test-url")),
      m_mixed(QHostAddress::LocalHost, valueAt(options, "/mixed-port", 0),
              [this](QTcpSocket* client) { serve(client, "mixed"); }),
      m_control(QHostAddress::LocalHost, valueAt(options, "/control-port", 0),
                [this](QTcpSocket* client) { serve(client, "control"); }) {
  // The mixed port is already listening here, so the system is not pointed at a closed port. The
  // flag makes the destructor undo only what this run has set.
  if (valueAt(options, "/set-system-proxy", false)) {
    m_ownsSystemProxy = setSystemProxy(valueAt(options, "/mixed-port", 0));
    if (!m_ownsSystemProxy) m_outlets.log(Severity::warning, "the system proxy cannot be set on this system");
  }
  m_ticker.callOnTimeout([this] { tick(); });
  m_ticker.start(kTick);
  m_sinceLastTick.start();
  m_tester.callOnTimeout([this] { testDelays(NodeGroup::kLowest); });
  // An interval of 0 becomes 1 second, and 100000 becomes 86400, one day.
  m_tester.start(std::chrono::seconds(std::clamp(valueAt(options, "/url-test-interval", 600), 1, 86400)));
  publishGroups();
  publishStatistics({});
  testDelays(NodeGroup::kLowest);
}

Run::~Run() {
  if (m_ownsSystemProxy) setSystemProxy(std::nullopt);
  m_outlets.allGroups.publish({});
  m_outlets.mainGroups.publish({});
  m_outlets.statistics.publish({});
}

void Run::select(const std::string& group, const std::string& member) {
  m_group.select(group, member);
  publishGroups();
}

// Starts all tests at once and returns. Each answer sets its node's delay immediately, but the
// groups are published only by the last one, so a silent node can hold them back until its time
// limit.
void Run::testDelays(const std::string& tag) {
  struct Cycle {
    size_t total;
    size_t finished = 0;
    size_t failed = 0;
    QElapsedTimer stopwatch;
  };
  const std::vector<size_t> indices = m_group.indicesOf(tag);
  const auto cycle = std::make_shared<Cycle>(indices.size());
  cycle->stopwatch.start();

  kcore::RecoveryRequest request;
  request.set_method("GET");
  request.set_url(m_testUrl);
  request.set_timeout_ms(kTestLimitMs);
  for (const size_t index : indices) {
    const Node& node = m_group.nodes()[index];
    // The reference to the node stays good because the node list does not change, and the tester,
    // which owns the tests, is destroyed before the group.
    fetchThrough(node, request, &m_tester, [this, cycle, index, &node](const Fetched& answer) {
      // A delay of 0 would count as untested, so an answer within the first millisecond is stored
      // as 1.
      m_group.setDelay(index,
                       answer ? std::max<int>(1, cycle->stopwatch.elapsed()) : NodeGroup::kFailedDelay);
      if (!answer) {
        ++cycle->failed;
        m_outlets.log(Severity::warning, "outbound " + node.tag + " URL test failed: " + answer.error());
      }
      if (++cycle->finished < cycle->total) return;
      m_outlets.log(cycle->failed > 0 ? Severity::warning : Severity::info,
                    cycleSummary(cycle->failed, cycle->total));
      publishGroups();
      m_outlets.journal("delaysTested", {{"failed", cycle->failed}, {"total", cycle->total}});
    });
  }
}

void Run::addTraffic(Traffic perSecond) {
  // Replaces an earlier rate and does not add to it. The ticks add the measured traffic to it.
  m_added = perSecond;
  publishStatistics(perSecond);
}

void Run::countTraffic(Traffic bytes) {
  count(m_group.activeIndex(), bytes);
  // Raising the mark along with the total hides these bytes from the next tick: with 1000 in both,
  // 500 more makes 1500 in both and the growth stays 0.
  m_totalAtLastTick.up += bytes.up;
  m_totalAtLastTick.down += bytes.down;
  publishStatistics({});
}

void Run::serve(QTcpSocket* client, const std::string& inbound) {
  serveProxyClient(client, [this, inbound](const QString& target) {
    // The index is fixed here, so bytes are still credited to this node after another one has been
    // selected.
    const size_t index = m_group.activeIndex();
    const Node& node = m_group.nodes()[index];
    m_outlets.journal("proxied",
                      {{"inbound", inbound}, {"node", node.tag}, {"target", target.toStdString()}});
    return Route{node, [this, index](qint64 up, qint64 down) { count(index, {up, down}); }};
  });
}

void Run::count(size_t node, Traffic bytes) {
  m_group.countBytes(node, bytes.up, bytes.down);
  m_total.up += bytes.up;
  m_total.down += bytes.down;
}

void Run::publishGroups() {
  m_outlets.allGroups.publish(m_group.allGroups());
  m_outlets.mainGroups.publish(m_group.mainGroups());
}

void Run::publishStatistics(Traffic perSecond) {
  kcore::SystemInfo info;
  info.set_connections_in(m_mixed.connectionCount() + m_control.connectionCount());
  info.set_connections_out(info.connections_in());
  info.set_traffic_available(true);
  info.set_uplink(perSecond.up);
  info.set_downlink(perSecond.down);
  info.set_uplink_total(m_total.up);
  info.set_downlink_total(m_total.down);
  info.set_current_outbound(m_group.nodes()[m_group.activeIndex()].tag);
  info.set_current_profile(m_profile);
  m_outlets.statistics.publish(info);
}

void Run::tick() {
  // Ticks can come late, so the rate uses the time that really passed: 3000 bytes in 1500 ms are
  // 2000 per second. The minimum of 1 keeps the division from failing.
  const qint64 elapsed = std::max<qint64>(1, m_sinceLastTick.restart());
  const Traffic rate{(m_total.up - m_totalAtLastTick.up) * 1000 / elapsed + m_added.up,
                     (m_total.down - m_totalAtLastTick.down) * 1000 / elapsed + m_added.down};
  // Credits the added rate as bytes, 100 per second over 1500 ms being 150. This has to stand
  // between the rate above and the new mark below, or the next tick would report these bytes as
  // growth on top of the added rate.
  count(m_group.activeIndex(), {m_added.up * elapsed / 1000, m_added.down * elapsed / 1000});
  m_totalAtLastTick = m_total;
  publishStatistics(rate);
  // The group messages carry each node's byte counts, so they are stale only when something has
  // flowed.
  if (rate.up > 0 || rate.down > 0) publishGroups();
}

}  // namespace vesk::sandbox
