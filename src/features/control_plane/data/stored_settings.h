// The preference keys under which the service's signed documents and version answers leave their settings,
// and how to read them. A damaged value reads as an empty one.
#pragma once

#include "base/json.h"
#include "core/preferences/preference_store.h"

namespace vesk {

inline constexpr char kDynamicEndpointsKey[] = "vesk_dynamic_endpoints";
inline constexpr char kDynamicEndpointsTsKey[] = "vesk_dynamic_endpoints_ts";
inline constexpr char kControlRecoveryV1Key[] = "vesk_control_recovery_v1";
inline constexpr char kControlRecoveryV2Key[] = "vesk_control_recovery_v2";
inline constexpr char kKnownSubscriptionHostsKey[] = "vesk_known_subscription_hosts";
inline constexpr char kSubDomainsKey[] = "vesk_dynamic_sub_domains";
inline constexpr char kSniProbeKey[] = "vesk_sni_probe_cfg";
inline constexpr char kShareKey[] = "vesk_dynamic_share";
inline constexpr char kDownloadMirrorsKey[] = "vesk_download_mirrors";
inline constexpr char kLandingUrlsKey[] = "vesk_landing_urls";
inline constexpr char kBootstrapNodesKey[] = "vesk_dynamic_bootstrap_nodes";
inline constexpr char kDohUrlsKey[] = "vesk_dynamic_doh_urls";
inline constexpr char kAppcastUrlKey[] = "vesk_appcast_url";
inline constexpr char kPerAppListBaseKey[] = "vesk_perapp_list_base";
inline constexpr char kProbeUrlsKey[] = "vesk_probe_urls";

// Null when the key is absent or does not hold JSON.
Json storedJson(const PreferenceStore& store, const QString& key);
// For caches: a write that fails is let go.
void storeJson(PreferenceStore& store, const QString& key, const Json& value);

// The non-empty texts of an array that begin with `prefix`. Anything but an array has none.
QStringList textsIn(const Json& array, const QString& prefix = {});

}  // namespace vesk
