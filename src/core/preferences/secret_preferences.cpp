#include "core/preferences/secret_preferences.h"

#include <algorithm>

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr const char* kSecretKeys[] = {
    // The account. The device's identity alone obtains a token.
    "vesk_token",
    "vesk_stashed_token",
    "vesk_device_id",
    "vesk_install_id",
    "hw_fingerprint_cache_v2",
    "hw_raw_cache_v2",
    "vesk_cached_user_info",

    // Share links, which carry node credentials.
    "vesk_dynamic_bootstrap_nodes",
    "vesk_control_recovery_v1",
    "vesk_control_recovery_v2",

    // Options of the core.
    "vesk_landing_proxy_v1",
    "warp-access-token",
    "warp-license-key",
    "warp-wireguard-config",
    "warp2-access-token",
    "warp2-license-key",
    "warp2-wireguard-config",
};

}  // namespace

bool isSecretPreference(const QString& key) {
  return std::ranges::any_of(kSecretKeys, [&](const char* secret) { return key == QLatin1String(secret); });
}

QString printablePreference(const QString& key, const QString& text) {
  return isSecretPreference(key) ? kRedacted : text;
}

}  // namespace vesk
