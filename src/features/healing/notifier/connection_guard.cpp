#include "features/healing/notifier/connection_guard.h"

#include "core/haptic/haptic_service.h"
#include "features/auth/data/account_events.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/origins.h"
#include "features/diagnostics/ruleset_health_telemetry.h"
#include "features/healing/notifier/egress_check.h"
#include "features/healing/notifier/proxy_hygiene_flow.h"
#include "features/proxy/notifier/active_proxy_notifier.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;

constexpr const char* kStartedAtKey = "conn_started_at_ms";
constexpr Duration kLongestConnection = 7 * 24h;

bool is(const AsyncValue<ConnectionStatus>& status, Kind kind) {
  return status.hasValue() && status.value().kind == kind;
}

}  // namespace

ConnectionGuard::ConnectionGuard(Container& container)
    : m_container(container),
      m_clock(container.get(clockProvider)),
      m_store(container.get(sharedPreferencesProvider)) {
  const Observable<Status> status = container.get(connectionNotifierProvider).state();
  status.listen(this, [this](const Status& before, const Status& now) { react(before, now); });
  container.get(activeProxyNotifierProvider)
      .state()
      .listen(this, [this](const AsyncValue<OutboundInfo>& active) {
        if (active.hasValue()) m_lastNode = ActiveNode::of(active);
      });
  react({}, status.get());
}

// A stop that was asked for passes through disconnecting, and so matches none of these.
void ConnectionGuard::react(const Status& before, const Status& now) {
  if (is(now, Kind::connected)) {
    if (before.hasValue()) cameUp();
    if (!m_connectedAt) restoreConnectedAt();
  } else if (is(before, Kind::connected) && is(now, Kind::disconnected)) {
    dropped(now.value());
  }
}

void ConnectionGuard::cameUp() {
  m_connectedAt = m_clock.now();
  m_connectedAtSource = "live";
  settled(m_store.setInt(kStartedAtKey, m_connectedAt->milliseconds()));
  m_container.get(hapticServiceProvider).heavyImpact();

  // What the network blocked a moment ago may be within reach now.
  m_container.get(originsProvider).clearDomainCooldown();
  m_container.get(userStatusEventsProvider).notifyRefresh();
  if (auto& discovery = m_container.get(endpointDiscoveryProvider); !discovery.endpointsFresh())
    discovery.refreshEndpoints();

  m_container.get(proxyHygieneFlowProvider).runProxyHygieneFlow(ProxyHygieneFlow::Start::automatic);
  m_container.get(egressCheckProvider).checkEgressCanary();
  m_clock.schedule(this, 150s, [this] { RulesetHealthTelemetry::checkAndReport(m_container); });
}

void ConnectionGuard::restoreConnectedAt() {
  const auto stored = m_store.getLoose<qint64>(kStartedAtKey);
  if (!stored) return;
  const DateTime time = DateTime::fromMilliseconds(*stored);
  if (time > m_clock.now() || m_clock.now() - time > kLongestConnection) {
    settled(m_store.remove(kStartedAtKey));
  } else {
    m_connectedAt = time;
    m_connectedAtSource = "restored";
  }
}

void ConnectionGuard::dropped(const ConnectionStatus& status) {
  // The state machine is about to clear "started by user", but its write has not finished yet.
  if (!m_container.get(connectionNotifierProvider).isReconnecting() &&
      m_container.get(Preferences::startedByUser).get()) {
    ClientEvents& events = m_container.get(clientEventsProvider);
    Json detail = events.sender({"platform", "os", "app"});
    detail.update(m_lastNode.toDetail());
    detail["up_s"] = m_connectedAt ? inSeconds(m_clock.now() - *m_connectedAt) : -1;
    detail["up_src"] = m_connectedAtSource;
    if (status.connectionFailure) detail["kind"] = failureKindAndErr(*status.connectionFailure).kind;
    events.reportClientEvent({"node_drop", detail});
  }
  m_connectedAt.reset();
  m_connectedAtSource = "unknown";
  settled(m_store.remove(kStartedAtKey));
}

}  // namespace vesk
