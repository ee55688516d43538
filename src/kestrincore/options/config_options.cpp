#include "kestrincore/options/config_options.h"

#include <QUrl>

#include "core/deployment/deployment.h"

namespace vesk::ConfigOptions {
namespace {

bool isPort(int port) {
  return port >= 1 && port <= 65535;
}

bool isNotBlank(const QString& text) {
  return !text.trimmed().isEmpty();
}

bool isWebUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

auto deployed(QString Deployment::* address) {
  return [address](Container& container) { return container.get(deploymentProvider).*address; };
}

Preference<int> portOption(const char* key, int DefaultPorts::* port) {
  return {.name = key,
          .defaultValueFunction =
              [port](Container& container) { return container.get(defaultPortsProvider).*port; },
          .validator = isPort};
}

}  // namespace

const Preference<ServiceMode> serviceMode{"service-mode", ServiceMode::systemProxy};
const Preference<OptionLogLevel> logLevel{"log-level", OptionLogLevel::warn};
const Preference<QString> connectionTestUrl{.name = "connection-test-url",
                                            .defaultValueFunction = deployed(&Deployment::connectionTestUrl),
                                            .validator = isWebUrl};
const Preference<Duration> urlTestInterval{
    .name = "url-test-interval",
    .defaultValue = 10min,
    .mapFrom = [](const Json& stored) { return std::chrono::seconds(fromStoredForm<int>(stored)); },
    .mapTo = [](Duration span) -> Json { return inSeconds(span); },
    .validator = [](Duration span) { return span >= 1s; }};
const Preference<bool> useXrayCoreWhenPossible{"use-xray-core-when-possible", true};
const Preference<bool> enableClashApi{"enable-clash-api", true};

const Preference<Region> region{"region", Region::other};
const Preference<BalancerStrategy> balancerStrategy{"balancer-strategy", BalancerStrategy::roundRobin};
const Preference<bool> blockAds{"block-ads", false};
const Preference<bool> bypassLan{"bypass-lan", true};
const Preference<bool> resolveDestination{"resolve-destination", false};
const Preference<IPv6Mode> ipv6Mode{"ipv6-mode", IPv6Mode::disable};

const Preference<QString> remoteDnsAddress{.name = "remote-dns-address",
                                           .defaultValueFunction = deployed(&Deployment::remoteDnsAddress),
                                           .validator = isNotBlank};
const Preference<DomainStrategy> remoteDnsDomainStrategy{"remote-dns-domain-strategy", DomainStrategy::auto_};
const Preference<QString> directDnsAddress{.name = "direct-dns-address",
                                           .defaultValueFunction = deployed(&Deployment::directDnsAddress),
                                           .validator = isNotBlank};
const Preference<DomainStrategy> directDnsDomainStrategy{"direct-dns-domain-strategy", DomainStrategy::auto_};
const Preference<bool> enableFakeDns{"enable-fake-dns", false};
const Preference<bool> enableDnsRouting{"enable-dns-routing", true};
const Preference<bool> independentDnsCache{"independent-dns-cache", true};

const Preference<int> mixedPort = portOption("mixed-port", &DefaultPorts::mixed);
const Preference<int> tproxyPort = portOption("tproxy-port", &DefaultPorts::tproxy);
const Preference<int> redirectPort = portOption("redirect-port", &DefaultPorts::redirect);
const Preference<int> directPort = portOption("direct-port", &DefaultPorts::direct);
const Preference<int> clashApiPort = portOption("clash-api-port", &DefaultPorts::clashApi);
const Preference<bool> allowConnectionFromLan{"allow-connection-from-lan", false};
const Preference<TunImplementation> tunImplementation{"tun-implementation", TunImplementation::mixed};
const Preference<int> mtu{.name = "mtu", .defaultValue = 1500, .validator = [](int bytes) {
                            return bytes >= 576 && bytes <= 65535;
                          }};
const Preference<bool> strictRoute{"strict-route", true};

const Preference<bool> enableTlsFragment{"enable-tls-fragment", false};
const Preference<OptionalRange> tlsFragmentSize{"tls-fragment-size", {10, 30}};
const Preference<OptionalRange> tlsFragmentSleep{"tls-fragment-sleep", {2, 8}};
const Preference<bool> enableTlsMixedSniCase{"enable-tls-mixed-sni-case", false};
const Preference<bool> enableTlsPadding{"enable-tls-padding", false};
const Preference<OptionalRange> tlsPaddingSize{"tls-padding-size", {100, 1000}};

const Preference<bool> enableWarp{"enable-warp", false};
const Preference<WarpDetourMode> warpDetourMode{"warp-detour-mode", WarpDetourMode::warpOverProxy};
const Preference<QString> warpCleanIp{"warp-clean-ip", "auto"};
const Preference<int> warpPort{
    .name = "warp-port", .defaultValue = 0, .validator = [](int port) { return port == 0 || isPort(port); }};
const Preference<OptionalRange> warpNoise{"warp-noise", {1, 3}};
const Preference<OptionalRange> warpNoiseSize{"warp-noise-size", {10, 30}};
const Preference<OptionalRange> warpNoiseDelay{"warp-noise-delay", {10, 30}};
const Preference<QString> warpNoiseMode{"warp-noise-mode", "m4"};
const WarpAccountOptions warp{
    {"warp-license-key"}, {"warp-account-id"}, {"warp-access-token"}, {"warp-wireguard-config"}};
const WarpAccountOptions warp2{
    {"warp2-license-key"}, {"warp2-account-id"}, {"warp2-access-token"}, {"warp2-wireguard-config"}};

}  // namespace vesk::ConfigOptions
