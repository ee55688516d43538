#include "core/preferences/preferences_migration.h"

#include "base/clock.h"
#include "core/deployment/deployment.h"
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"

namespace vesk {
namespace {

using Renamings = QHash<QString, QString>;

// A valid value stays, an old name becomes its new one, and anything else becomes the fallback.
QString renamed(const QString& old, const Renamings& renamings, const QString& fallback) {
  return renamings.values().contains(old) ? old : renamings.value(old, fallback);
}

Task<void> preferencesVersion1Migration(Container& container) {
  static constexpr Logger loggy{"PreferencesVersion1Migration"};
  const Renamings serviceModes{{"proxy", "proxy"}, {"systemProxy", "system-proxy"}, {"tun", "vpn"}};
  const Renamings ipv6Modes{
      {"disable", "ipv4_only"}, {"enable", "prefer_ipv4"}, {"prefer", "prefer_ipv6"}, {"only", "ipv6_only"}};
  const Renamings domainStrategies{{"preferIpv6", "prefer_ipv6"},
                                   {"preferIpv4", "prefer_ipv4"},
                                   {"ipv4Only", "ipv4_only"},
                                   {"ipv6Only", "ipv6_only"}};

  // The changes are made together, so that they reach the disk in one write and a crash cannot fall between a
  // removal and its replacement.
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  QList<Task<void>> writes;
  const auto rewrite = [&](const QString& key, const Renamings& renamings, const QString& fallback) {
    const auto old = store.getString(key);
    if (!old) return;
    const QString value = renamed(*old, renamings, fallback);
    loggy.debug("changing ", key, " from [", *old, "] to [", value, "]");
    writes << store.setString(key, value);
  };
  const auto moveStrategy = [&](const QString& oldKey, const QString& key) {
    const auto old = store.getString(oldKey);
    if (!old) return;
    const QString value = renamed(*old, domainStrategies, "");
    loggy.debug("changing [", oldKey, "] = [", *old, "] to [", key, "] = [", value, "]");
    writes << store.remove(oldKey) << store.setString(key, value);
  };

  rewrite("service-mode", serviceModes, "system-proxy");
  rewrite("ipv6-mode", ipv6Modes, "ipv4_only");
  moveStrategy("remote-domain-dns-strategy", "remote-dns-domain-strategy");
  moveStrategy("direct-domain-dns-strategy", "direct-dns-domain-strategy");
  if (const auto port = store.getInt("localDns-port")) {
    loggy.debug("changing [localDns-port] to [direct-port]");
    writes << store.remove("localDns-port") << store.setInt("direct-port", *port);
  }
  for (const char* key : {"execute-config-as-is", "enable-tun", "set-system-proxy", "cron_profiles_update"}) {
    writes << store.remove(key);
  }
  co_await whenAll(writes);
}

Task<void> preferencesVersion2DnsMigration(Container& container) {
  static constexpr Logger loggy{"PreferencesVersion2DnsMigration"};
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  const Deployment& deployment = container.get(deploymentProvider);
  if (store.getString("region") != "cn" || deployment.directDnsAddress.isEmpty()) co_return;

  const auto old = store.getString("direct-dns-address");
  if (old && !deployment.formerDirectDnsAddresses.contains(*old)) {
    loggy.debug("region=cn, direct-dns-address=[", *old, "] looks user-customized, skipping");
    co_return;
  }
  loggy.debug("region=cn, migrating direct-dns-address from [", old, "] to [", deployment.directDnsAddress,
              "]");
  co_await store.setString("direct-dns-address", deployment.directDnsAddress);
}

constexpr std::array kSteps{preferencesVersion1Migration, preferencesVersion2DnsMigration};
constexpr const char* kVersionKey = "preferences_version";

}  // namespace

Task<void> PreferencesMigration::migrate(Container& container) {
  static constexpr Logger loggy{"PreferencesMigration"};
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  const qint64 version = store.getInt(kVersionKey).value_or(0);
  if (version == std::ssize(kSteps)) {
    loggy.debug("already using the latest version (v", version, ")");
    co_return;
  }

  const Stopwatch stopwatch(container.get(clockProvider));
  loggy.debug("migrating from v[", version, "] to v[", kSteps.size(), "]");
  for (qint64 step = version; step < std::ssize(kSteps); ++step) {
    loggy.debug("step [", step, "](v", step + 1, ")");
    co_await kSteps.at(step)(container);
    co_await store.setInt(kVersionKey, step + 1);
  }
  loggy.debug("migration took [", stopwatch.milliseconds(), "]ms");
}

}  // namespace vesk
