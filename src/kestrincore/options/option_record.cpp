// The members of ConfigOptions that are made from its preferences.
#include "core/directories/app_directories.h"
#include "kestrincore/options/config_options.h"
#include "kestrincore/options/user_routing.h"

namespace vesk::ConfigOptions {
namespace {

class RecordBuilder {
public:
  explicit RecordBuilder(Container& container) : m_container(container) {}

  int freeControlPort() const {
    const QList<int> taken{get(mixedPort), get(tproxyPort), get(redirectPort), get(directPort),
                           get(clashApiPort)};
    int port = m_container.get(defaultPortsProvider).control;
    while (taken.contains(port)) ++port;
    return port;
  }

  SingboxConfigOption record() const {
    return {.region = toText(get(region)),
            .balancerStrategy = get(balancerStrategy),
            .blockAds = get(blockAds),
            .useXrayCoreWhenPossible = get(useXrayCoreWhenPossible),
            .executeConfigAsIs = false,
            .logLevel = get(logLevel),
            .logFile = m_container.get(appDirectoriesProvider).workingDir.filePath(kCoreLogFileName),
            .resolveDestination = get(resolveDestination),
            .ipv6Mode = get(ipv6Mode),
            .remoteDnsAddress = get(remoteDnsAddress),
            .remoteDnsDomainStrategy = get(remoteDnsDomainStrategy),
            .directDnsAddress = get(directDnsAddress),
            .directDnsDomainStrategy = get(directDnsDomainStrategy),
            .mixedPort = get(mixedPort),
            .controlPort = freeControlPort(),
            .tproxyPort = get(tproxyPort),
            .directPort = get(directPort),
            .redirectPort = get(redirectPort),
            .tunImplementation = get(tunImplementation),
            .mtu = get(mtu),
            .strictRoute = get(strictRoute),
            .connectionTestUrl = get(connectionTestUrl),
            .urlTestInterval = get(urlTestInterval),
            .enableClashApi = get(enableClashApi),
            .clashApiPort = get(clashApiPort),
            .enableTun = get(serviceMode) == ServiceMode::tun,
            .setSystemProxy = get(serviceMode) == ServiceMode::systemProxy,
            .bypassLan = get(bypassLan),
            .allowConnectionFromLan = get(allowConnectionFromLan),
            .enableFakeDns = get(enableFakeDns),
            .enableDnsRouting = get(enableDnsRouting),
            .independentDnsCache = get(independentDnsCache),
            .rules = rules(),
            .tlsTricks = tlsTricks(),
            .warp = warpOption(warp),
            .warp2 = warpOption(warp2),
            .landingProxy = get(LandingProxyStore::proxy)};
  }

private:
  template <class T>
  T get(const Preference<T>& option) const {
    return m_container.get(option).get();
  }

  QList<SingboxRule> rules() const {
    QList<SingboxRule> result;
    for (const CustomRule& rule : get(CustomRoutingStore::rules)) result.append(rule.toSingboxRule());
    return result;
  }

  SingboxTlsTricks tlsTricks() const {
    return {.enableFragment = get(enableTlsFragment),
            .fragmentSize = get(tlsFragmentSize),
            .fragmentSleep = get(tlsFragmentSleep),
            .mixedSniCase = get(enableTlsMixedSniCase),
            .enablePadding = get(enableTlsPadding),
            .paddingSize = get(tlsPaddingSize)};
  }

  SingboxWarpOption warpOption(const WarpAccountOptions& account) const {
    return {.enable = get(enableWarp),
            .mode = get(warpDetourMode),
            .wireguardConfig = get(account.wireguardConfig),
            .licenseKey = get(account.licenseKey),
            .accountId = get(account.accountId),
            .accessToken = get(account.accessToken),
            .cleanIp = get(warpCleanIp),
            .cleanPort = get(warpPort),
            .noise = get(warpNoise),
            .noiseSize = get(warpNoiseSize),
            .noiseDelay = get(warpNoiseDelay),
            .noiseMode = get(warpNoiseMode)};
  }

  Container& m_container;
};

}  // namespace

constinit const Provider<Observable<int>> controlPort{
    "controlPort", [](Container& container) {
      return std::make_shared<Observable<int>>(
          [&container] { return RecordBuilder(container).freeControlPort(); });
    }};

constinit const Provider<Observable<SingboxConfigOption>> singboxConfigOptions{
    "singboxConfigOptions", [](Container& container) {
      return std::make_shared<Observable<SingboxConfigOption>>(
          [&container] { return RecordBuilder(container).record(); });
    }};

}  // namespace vesk::ConfigOptions
