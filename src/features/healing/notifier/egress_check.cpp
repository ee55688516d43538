#include "features/healing/notifier/egress_check.h"

#include "core/deployment/deployment.h"
#include "core/http_client/routed_http_client.h"
#include "core/logger/logger.h"
#include "core/model/http_error.h"
#include "core/utils/node_nid.h"
#include "features/connection/model/connection_status.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/web_addresses.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/update_profile_notifier.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/model/active_node.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "features/speed_switch/real_traffic.h"
#include "platform/host.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ConnectionNotifier"};
constexpr Duration kRemediationPause = 300s;

}  // namespace

Task<void> EgressCheck::recheckEgress() {
  if (m_container.get(serviceRunningProvider).get()) co_await check(2);
}

Task<void> EgressCheck::check(int roundsBeforeActing) {
  QStringList urls = m_container.get(webAddressesProvider).egressProbeUrls();
  if (urls.isEmpty()) urls = m_container.get(deploymentProvider).egressProbeUrls;

  const Stopwatch stopwatch(m_clock);
  bool flows = urls.isEmpty();  // Nothing to ask is no sign of a fault.
  for (const QString& url : urls) flows = flows || co_await answers(url);
  if (flows) m_noEgressStreak = 0;
  if (flows || !m_container.get(serviceRunningProvider).get() || ++m_noEgressStreak < roundsBeforeActing)
    co_return;

  reportNoEgress(stopwatch.milliseconds(), urls.size());
  if (const auto remedied = co_await settled(remediateNoEgress()); !remedied) {
    loggy.warning("no-egress remediation failed", remedied.error());
  }
}

// Any status will do: the server answered, so traffic flows.
Task<bool> EgressCheck::answers(QString url) {
  const auto request =
      m_container.get(httpClientProvider).getStream(url, 5s, [](const auto&, const auto&) {});
  const auto outcome = co_await settled(m_clock.withTimeout(request, 6s));
  bool answered = outcome.has_value();
  if (!outcome)
    visitError<HttpClientError>(outcome.error(),
                                [&](const auto& error) { answered = error.status().has_value(); });
  co_return answered;
}

Json EgressCheck::egressContext() const {
  Json context{{"fg", m_container.get(hostProvider).state().get().active}};
  if (const auto idle = m_container.get(realTrafficProvider).secondsSinceRealTraffic())
    context["flow_s"] = *idle;
  return context;
}

void EgressCheck::reportNoEgress(qint64 milliseconds, qsizetype targets) {
  const ActiveNode node = ActiveNode::of(m_container.get(activeProxyNotifierProvider).state().get());
  if (isInfoPlaceholderHost(node.host)) return;
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail = events.sender({"platform", "os", "app"});
  detail.update({{"ms", milliseconds}, {"targets", targets}});
  detail.update(egressContext());
  detail.update(node.toDetail());
  events.reportClientEvent({"no_egress", detail});
}

Task<void> EgressCheck::remediateNoEgress() {
  if (m_lastRemediation && m_clock.now() - *m_lastRemediation < kRemediationPause) co_return;
  m_lastRemediation = m_clock.now();
  loosenPick();

  const auto profile = co_await m_container.get(activeProfileProvider).future();
  if (!profile || !profile->isRemote()) co_return;
  loggy.info("no-egress remediation: refreshing subscription + reconnecting");
  co_await m_container.get(updateProfileNotifierProvider).updateProfile(*profile);
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail = events.sender({"platform", "os", "app"});
  detail.update(egressContext());
  events.reportClientEvent({"no_egress_remediated", detail});
}

// The picked node may be what has died.
void EgressCheck::loosenPick() {
  ManualNodePickStore& picks = m_container.get(manualNodePickStoreProvider);
  const auto pick = picks.load();
  if (pick && !pick->countryAuto) {
    loggy.info("no-egress remediation: clearing dead manual pick [", pick->name,
               "] so balancer can re-select");
    picks.clear();
  } else if (pick && pick->hasExplicitNodeInCountry()) {
    loggy.info("no-egress remediation: downgrading dead country-scoped pick [", pick->name, "] to country [",
               pick->country, "] auto");
    picks.rememberCountry(pick->country);
  }
}

}  // namespace vesk
