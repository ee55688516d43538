#include "features/control_plane/data/verified_endpoints.h"

#include "core/network/https_origin.h"
#include "core/recovery/control_recovery_config.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/control_plane/data/subscription_hosts.h"
#include "features/transport_policy/transport_policy_store.h"

namespace vesk {
namespace {

constexpr qsizetype kMaxKnownHosts = 256;

using Settings = QMap<QString, Json>;

std::optional<qint64> timestampOf(const Json& payload) {
  const Json& ts = field(payload, "ts");
  return ts.is_null() ? 0 : jsonWholeNumber(ts);
}

// Throws a FormatError for a configuration that is not valid.
Settings recoverySettings(const Json& payload, qint64 ts, const PreferenceStore& store) {
  Settings settings;
  const auto add = [&](const char* member, int version, const char* key) {
    if (!payload.contains(member)) return;
    const Json config = ControlRecoveryConfig::parse(payload[member], version).toJson();
    if (looseField<qint64>(storedJson(store, key), "ts").value_or(0) >= ts) return;
    settings[key] = toText(Json{{"ts", ts}, {"config", config}});
  };
  add("control_recovery_v2", 2, kControlRecoveryV2Key);
  add("control_recovery", 1, kControlRecoveryV1Key);
  return settings;
}

// What the document leaves out, or gives in another type, stays as it is.
Settings optionalSettings(const Json& payload) {
  Settings settings;
  const auto addObject = [&](const char* key, const Json& value) {
    if (value.is_object()) settings[key] = toText(value);
  };
  const auto addList = [&](const char* key, const Json& value, const QString& prefix) {
    if (value.is_array()) settings[key] = toText(Json(textsIn(value, prefix)));
  };
  const auto addFilledList = [&](const char* key, const Json& value, const QString& prefix) {
    if (!textsIn(value, prefix).isEmpty()) addList(key, value, prefix);
  };

  const Json& share = field(payload, "share");
  addList(kSubDomainsKey, field(payload, "sub_domains"), {});
  addObject(kSniProbeKey, field(payload, "sni_probe"));
  addObject(kShareKey, share);
  addObject(kDownloadMirrorsKey, field(share, "download_mirrors"));
  addList(kLandingUrlsKey, field(share, "landing"), "http");
  addFilledList(kBootstrapNodesKey, field(payload, "bootstrap_nodes"), "vless://");
  addFilledList(kDohUrlsKey, field(payload, "doh"), "https://");
  if (const auto url = looseField<QString>(payload, "appcast_url"); url && url->startsWith("https://")) {
    settings[kAppcastUrlKey] = *url;
  }
  return settings;
}

}  // namespace

VerifiedEndpoints::VerifiedEndpoints(Container& container)
    : m_container(container), m_store(container.get(sharedPreferencesProvider)) {}

Task<DocumentOutcome> VerifiedEndpoints::cacheVerifiedEndpoints(Json payload) {
  const auto outcome = co_await settled(m_documents.run([this, payload] { return apply(payload); }));
  co_return outcome.value_or(DocumentOutcome::rejected);
}

Task<DocumentOutcome> VerifiedEndpoints::apply(Json payload) {
  const QStringList origins = httpsOrigins(textsIn(field(payload, "endpoints")));
  const auto ts = timestampOf(payload);
  if (origins.isEmpty() || !ts) co_return DocumentOutcome::rejected;
  if (m_store.getLoose<qint64>(kDynamicEndpointsTsKey).value_or(0) >= *ts)
    co_return DocumentOutcome::notNewer;

  if (payload.contains("transport_policy")) {
    if (!co_await storeTransportPolicy(payload["transport_policy"])) co_return DocumentOutcome::rejected;
  }

  SubscriptionHosts& hosts = m_container.get(subscriptionHostsProvider);
  Settings settings = recoverySettings(payload, *ts, m_store);
  // Links on the hosts that this document drops must still be recognised as the service's.
  settings[kKnownSubscriptionHostsKey] = hosts.subscriptionPolicy().knownHosts().mid(0, kMaxKnownHosts);
  settings[kDynamicEndpointsKey] = toText(Json(origins));
  settings[kDynamicEndpointsTsKey] = *ts;
  settings.insert(optionalSettings(payload));

  // Changes made together share one write, so these are stored together or not at all.
  QList<Task<void>> writes;
  for (const QString& key : settings.keys()) writes.append(m_store.set(key, settings[key]));
  co_await whenAll(writes);
  co_await hosts.syncCoreEndpointPolicy();
  co_return DocumentOutcome::applied;
}

// A policy that is refused does not stop its document. One that cannot be stored does, so that it comes
// again.
Task<bool> VerifiedEndpoints::storeTransportPolicy(Json policy) {
  TransportPolicyStore& policies = m_container.get(transportPolicyStoreProvider);
  const Json receipt = co_await policies.ingestVerified(policy);
  co_await policies.saveReceipt(receipt);
  m_container.get(clientEventsProvider).reportClientEvent({"transport_policy", receipt});
  co_return looseField<QString>(receipt, "reason") != "storage_failed";
}

}  // namespace vesk
