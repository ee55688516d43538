#include "features/settings/notifier/option_reset.h"

#include "core/logger/logger.h"
#include "core/preferences/general_preferences.h"
#include "core/utils/region_detector.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr Logger loggy{"OptionReset"};

template <class... T>
void resetEach(QList<Task<void>>& resets, Container& container, const Preference<T>&... options) {
  (resets.append(container.get(options).reset()), ...);
}

void resetAccount(QList<Task<void>>& resets, Container& container, const WarpAccountOptions& account) {
  resetEach(resets, container, account.licenseKey, account.accountId, account.accessToken,
            account.wireguardConfig);
}

Region guessedRegion(Container& container) {
  return regionFromCountryCode(container.get(regionDetectorProvider).detect());
}

}  // namespace

Task<void> resetAllOptions(Container& container) {
  using namespace ConfigOptions;
  QList<Task<void>> resets;
  resetEach(resets, container, serviceMode, logLevel, connectionTestUrl, urlTestInterval,
            useXrayCoreWhenPossible, enableClashApi, balancerStrategy, blockAds, bypassLan,
            resolveDestination, ipv6Mode, remoteDnsAddress, remoteDnsDomainStrategy, directDnsAddress,
            directDnsDomainStrategy, enableFakeDns, enableDnsRouting, independentDnsCache, mixedPort,
            tproxyPort, redirectPort, directPort, clashApiPort, allowConnectionFromLan, tunImplementation,
            mtu, strictRoute, enableTlsFragment, tlsFragmentSize, tlsFragmentSleep, enableTlsMixedSniCase,
            enableTlsPadding, tlsPaddingSize, enableWarp, warpDetourMode, warpCleanIp, warpPort, warpNoise,
            warpNoiseSize, warpNoiseDelay, warpNoiseMode);
  resetAccount(resets, container, warp);
  resetAccount(resets, container, warp2);
  // The region is guessed anew in the same batch, so that the connection sees a single change.
  const Region found = guessedRegion(container);
  auto& regionOption = container.get(region);
  resets.append(found == Region::other ? regionOption.reset() : regionOption.update(found));
  co_await whenAll(std::move(resets));
  co_await container.get(Preferences::regionAutoDetected).update(true);
  loggy.info("options reset, region → ", found);
}

}  // namespace vesk
