#include "kestrincore/model/singbox_config_option.h"

#include "base/text.h"
#include "core/logger/logger.h"
#include "kestrincore/model/record_json.h"

namespace vesk {
namespace {

constexpr bool kMayBeAbsent = true;

void forEachField(Is<SingboxRule> auto& rule, auto visit) {
  visit("rule-set-url", rule.ruleSetUrl, kMayBeAbsent);
  visit("domains", rule.domains, kMayBeAbsent);
  visit("ip", rule.ip, kMayBeAbsent);
  visit("port", rule.port, kMayBeAbsent);
  visit("protocol", rule.protocol, kMayBeAbsent);
  visit("network", rule.network, kMayBeAbsent);
  visit("outbound", rule.outbound, kMayBeAbsent);
}

void forEachField(Is<SingboxTlsTricks> auto& tricks, auto visit) {
  visit("enable-fragment", tricks.enableFragment);
  visit("fragment-size", tricks.fragmentSize);
  visit("fragment-sleep", tricks.fragmentSleep);
  visit("mixed-sni-case", tricks.mixedSniCase);
  visit("enable-padding", tricks.enablePadding);
  visit("padding-size", tricks.paddingSize);
}

void forEachField(Is<SingboxWarpOption> auto& warp, auto visit) {
  visit("enable", warp.enable);
  visit("mode", warp.mode);
  visit("wireguard-config", warp.wireguardConfig);
  visit("license-key", warp.licenseKey);
  visit("account-id", warp.accountId);
  visit("access-token", warp.accessToken);
  visit("clean-ip", warp.cleanIp);
  visit("clean-port", warp.cleanPort);
  visit("noise", warp.noise);
  visit("noise-size", warp.noiseSize);
  visit("noise-delay", warp.noiseDelay);
  visit("noise-mode", warp.noiseMode);
}

void forEachField(Is<SingboxLandingProxyOption> auto& proxy, auto visit) {
  visit("enable", proxy.enable, kMayBeAbsent);
  visit("protocol", proxy.protocol, kMayBeAbsent);
  visit("host", proxy.host, kMayBeAbsent);
  visit("port", proxy.port, kMayBeAbsent);
  visit("username", proxy.username, kMayBeAbsent);
  visit("password", proxy.password, kMayBeAbsent);
}

void forEachField(Is<SingboxConfigOption> auto& options, auto visit) {
  visit("region", options.region);
  visit("balancer-strategy", options.balancerStrategy);
  visit("block-ads", options.blockAds);
  visit("use-xray-core-when-possible", options.useXrayCoreWhenPossible);
  visit("execute-config-as-is", options.executeConfigAsIs);
  visit("log-level", options.logLevel);
  visit("log-file", options.logFile, kMayBeAbsent);
  visit("resolve-destination", options.resolveDestination);
  visit("ipv6-mode", options.ipv6Mode);
  visit("remote-dns-address", options.remoteDnsAddress);
  visit("remote-dns-domain-strategy", options.remoteDnsDomainStrategy);
  visit("direct-dns-address", options.directDnsAddress);
  visit("direct-dns-domain-strategy", options.directDnsDomainStrategy);
  visit("mixed-port", options.mixedPort);
  visit("control-port", options.controlPort, kMayBeAbsent);
  visit("tproxy-port", options.tproxyPort);
  visit("direct-port", options.directPort);
  visit("redirect-port", options.redirectPort);
  visit("tun-implementation", options.tunImplementation);
  visit("mtu", options.mtu);
  visit("strict-route", options.strictRoute);
  visit("connection-test-url", options.connectionTestUrl);
  visit("url-test-interval", options.urlTestInterval);
  visit("enable-clash-api", options.enableClashApi);
  visit("clash-api-port", options.clashApiPort);
  visit("enable-tun", options.enableTun);
  visit("set-system-proxy", options.setSystemProxy);
  visit("bypass-lan", options.bypassLan);
  visit("allow-connection-from-lan", options.allowConnectionFromLan);
  visit("enable-fake-dns", options.enableFakeDns);
  visit("enable-dns-routing", options.enableDnsRouting);
  visit("independent-dns-cache", options.independentDnsCache);
  visit("rules", options.rules);
  visit("tls-tricks", options.tlsTricks);
  visit("warp", options.warp);
  visit("warp2", options.warp2);
  visit("landing-proxy", options.landingProxy, kMayBeAbsent);
}

template <class T>
Json written(const T& value) {
  if constexpr (NamedEnum<T>) {
    return toText(value);
  } else if constexpr (std::same_as<T, OptionalRange>) {
    return value.format();
  } else if constexpr (std::same_as<T, Duration>) {
    return inSeconds(value);
  } else if constexpr (std::same_as<T, QList<SingboxRule>>) {
    Json rules = Json::array();
    for (const SingboxRule& rule : value) rules.push_back(written(rule));
    return rules;
  } else if constexpr (std::is_aggregate_v<T>) {
    Json object;
    forEachField(value,
                 [&](const char* key, const auto& member, bool = false) { object[key] = written(member); });
    return object;
  } else {
    return value;
  }
}

template <class Record>
Record readRecord(const Json& json);

template <class T>
T readField(const Json& object, const char* key) {
  const Json& json = field(object, key);
  if constexpr (NamedEnum<T>) {
    if (const auto value = enumFromName<T>(requiredField<QString>(object, key))) return *value;
  } else if constexpr (std::same_as<T, OptionalRange>) {
    return OptionalRange::parse(requiredField<QString>(object, key), OptionalRange::Empty::allowed);
  } else if constexpr (std::same_as<T, Duration>) {
    return std::chrono::seconds(readField<int>(object, key));
  } else if constexpr (std::same_as<T, int>) {
    if (const auto number = jsonWholeNumber(json); number && std::in_range<int>(*number)) return int(*number);
  } else if constexpr (std::same_as<T, QList<SingboxRule>>) {
    if (!json.is_array()) throwBadField(object, key);
    T rules;
    for (const Json& rule : json) rules.append(readRecord<SingboxRule>(rule));
    return rules;
  } else if constexpr (std::is_aggregate_v<T>) {
    if (json.is_object()) return readRecord<T>(json);
  } else if constexpr (std::same_as<T, bool>) {
    return requiredField<bool>(object, key);
  } else {
    return requiredField<QString>(object, key);
  }
  throwBadField(object, key);
}

template <class Record>
Record readRecord(const Json& json) {
  if (!json.is_object()) throw FormatError("Options must be a JSON object");
  Record record;
  forEachField(record, [&]<class T>(const char* key, T& member, bool mayBeAbsent = false) {
    if (!mayBeAbsent || !field(json, key).is_null()) member = readField<T>(json, key);
  });
  return record;
}

QString redacted(const QString& secret) {
  return secret.isEmpty() ? "" : kRedacted;
}

}  // namespace

Json SingboxLandingProxyOption::toJson() const {
  return written(*this);
}

SingboxLandingProxyOption SingboxLandingProxyOption::fromJson(const Json& json) {
  return readRecord<SingboxLandingProxyOption>(json);
}

Json SingboxConfigOption::toJson() const {
  return written(*this);
}

SingboxConfigOption SingboxConfigOption::fromJson(const Json& json) {
  return readRecord<SingboxConfigOption>(json);
}

QString toText(const SingboxLandingProxyOption& proxy) {
  return concat("SingboxLandingProxyOption(enable: ", proxy.enable, ", protocol: ", proxy.protocol,
                ", host: ", proxy.host, ", port: ", proxy.port, ", username: ", proxy.username,
                ", password: ", redacted(proxy.password), ")");
}

QString toText(const SingboxConfigOption& options) {
  SingboxConfigOption shown = options;
  for (SingboxWarpOption* warp : {&shown.warp, &shown.warp2}) {
    for (QString* secret : {&warp->wireguardConfig, &warp->licenseKey, &warp->accessToken})
      *secret = redacted(*secret);
  }
  shown.landingProxy.password = redacted(shown.landingProxy.password);
  return concat("SingboxConfigOption(", shown.toJson(), ")");
}

}  // namespace vesk
