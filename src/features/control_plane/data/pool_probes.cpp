#include "features/control_plane/data/pool_probes.h"

#include "core/network/http_transport.h"
#include "core/network/https_origin.h"
#include "core/network/socket_probes.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/control_plane/data/throttle_store.h"
#include "features/control_plane/data/tunnel_check.h"

namespace vesk {
namespace {

constexpr char kSniCursorKey[] = "vesk_sni_probe_cursor";
constexpr qsizetype kSniBatchSize = 12;
constexpr Duration kSniBudget = 40s;
constexpr Duration kSniStepLimit = 3s;

struct SniProbeConfig {
  QStringList names;
  QString host;
  int port = 443;
};

SniProbeConfig sniProbeConfig(const Json& stored) {
  SniProbeConfig config;
  if (const Json& names = field(stored, "snis"); names.is_array()) {
    for (const Json& name : names) config.names.append(toText(name).trimmed());
    config.names.removeAll(QString());
  }
  if (const Json& endpoint = field(stored, "endpoint"); !endpoint.is_null())
    config.host = toText(endpoint).trimmed();
  if (const qsizetype colon = config.host.lastIndexOf(':'); colon > 0) {
    config.port = static_cast<int>(
        std::clamp<qint64>(parseInteger(config.host.mid(colon + 1)).value_or(443), 0, 65536));
    config.host.truncate(colon);
  }
  return config;
}

QString rootUrl(const QString& host) {
  return "https://" + host + '/';
}

}  // namespace

PoolProbes::PoolProbes(Container& container)
    : m_container(container), m_clock(container.get(clockProvider)) {}

// Marks the pool before the probe runs, so that one which dies half-way still counts.
Task<bool> PoolProbes::awaitTurn(QString pool, ProbeSchedule schedule) {
  const QString key = "domain_probe_last_at_" + pool;
  ThrottleStore& throttles = m_container.get(throttleStoreProvider);
  const auto tunnelled = [&] {
    return schedule.skipWhenTunnelled && m_container.get(tunnelCheckProvider).probeWouldBeTunnelled();
  };
  if (throttles.throttled(key, schedule.throttle) || tunnelled()) co_return false;
  if (schedule.settleDelay > 0s) {
    co_await m_clock.delay(schedule.settleDelay);
    if (tunnelled()) co_return false;
  }
  throttles.markThrottle(key);
  co_return true;
}

Task<bool> PoolProbes::answersHead(QString url) {
  const HttpRequest request{.method = "HEAD", .url = QUrl(url), .timeout = 5s};
  co_return (co_await settled(m_container.get(httpTransportProvider).send(request))).has_value();
}

Task<void> PoolProbes::probeAndReportDomainPool(QStringList hosts, ProbeSchedule schedule) {
  if (hosts.isEmpty()) co_return;
  if (!co_await awaitTurn("sub", schedule)) co_return;

  QList<Task<bool>> probes;
  for (const QString& host : hosts) probes.append(answersHead(rootUrl(host)));
  const QList<bool> reachable = co_await whenAll(probes);

  Json results = Json::object();
  for (qsizetype i = 0; i < hosts.size(); ++i) results[hosts[i].toStdString()] = reachable[i];
  const qsizetype first = reachable.indexOf(true);
  reportDomainProbe("sub", results, first < 0 ? QString() : rootUrl(hosts[first]));
}

Task<void> PoolProbes::probeAndReportSniPool(ProbeSchedule schedule) {
  const SniProbeConfig config =
      sniProbeConfig(storedJson(m_container.get(sharedPreferencesProvider), kSniProbeKey));
  if (config.names.isEmpty() || config.host.isEmpty()) co_return;
  schedule.skipWhenTunnelled = true;
  if (!co_await awaitTurn("sni_check", schedule)) co_return;

  const Stopwatch stopwatch(m_clock);
  Json results = Json::object();
  for (const QString& name : sniBatch(config.names)) {
    if (stopwatch.elapsed() >= kSniBudget) break;
    const bool reachable =
        co_await completesHandshake(m_clock, config.host, config.port, name, kSniStepLimit);
    results[name.toStdString()] = reachable;
  }
  reportDomainProbe("sni_check", results, {});
}

// Successive probes walk a long list a batch at a time.
QStringList PoolProbes::sniBatch(const QStringList& names) {
  const qsizetype count = names.size();
  if (count <= kSniBatchSize) return names;
  PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  const qsizetype cursor = (store.getLoose<qint64>(kSniCursorKey).value_or(0) % count + count) % count;
  store.setInt(kSniCursorKey, (cursor + kSniBatchSize) % count);
  return (names + names).mid(cursor, kSniBatchSize);
}

void PoolProbes::reportDomainProbe(const QString& purpose, const Json& results, const QString& pickedUrl) {
  if (results.empty()) return;
  const bool allDown =
      std::all_of(results.begin(), results.end(), [](const Json& result) { return result == false; });
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail{{"purpose", purpose}, {"hosts", results}, {"picked", hostOf(pickedUrl)}, {"all_down", allDown}};
  detail.update(events.sender({"platform"}));
  events.reportClientEvent({"domain_probe", detail});
}

}  // namespace vesk
