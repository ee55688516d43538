// One preference for each option of the core, and the option record that is built from them:
//
//   container.get(ConfigOptions::mixedPort).get()
//   container.get(ConfigOptions::singboxConfigOptions).listen(this, ...)
#pragma once

#include "core/model/region.h"
#include "core/preferences/preference.h"
#include "kestrincore/model/singbox_config_option.h"

namespace vesk {

inline constexpr const char* kCoreLogFileName = "box.log";  // In the working directory.

// The ports of the core's inbounds until the user chooses others.
struct DefaultPorts {
  int mixed = 12334;
  int tproxy = 12335;
  int redirect = 12336;
  int direct = 12337;
  int control = kDefaultControlPort;
  int clashApi = 16756;
};

inline constexpr Provider<DefaultPorts> defaultPortsProvider{"defaultPortsProvider"};

// What belongs to one of the two WARP connections. They share the other WARP options.
struct WarpAccountOptions {
  Preference<QString> licenseKey;
  Preference<QString> accountId;
  Preference<QString> accessToken;
  Preference<QString> wireguardConfig;
};

namespace ConfigOptions {

extern const Preference<ServiceMode> serviceMode;
extern const Preference<OptionLogLevel> logLevel;
extern const Preference<QString> connectionTestUrl;
extern const Preference<Duration> urlTestInterval;
extern const Preference<bool> useXrayCoreWhenPossible;
extern const Preference<bool> enableClashApi;

extern const Preference<Region> region;
extern const Preference<BalancerStrategy> balancerStrategy;
extern const Preference<bool> blockAds;
extern const Preference<bool> bypassLan;
extern const Preference<bool> resolveDestination;
extern const Preference<IPv6Mode> ipv6Mode;

extern const Preference<QString> remoteDnsAddress;
extern const Preference<DomainStrategy> remoteDnsDomainStrategy;
extern const Preference<QString> directDnsAddress;
extern const Preference<DomainStrategy> directDnsDomainStrategy;
extern const Preference<bool> enableFakeDns;
extern const Preference<bool> enableDnsRouting;
extern const Preference<bool> independentDnsCache;

extern const Preference<int> mixedPort;
extern const Preference<int> tproxyPort;
extern const Preference<int> redirectPort;
extern const Preference<int> directPort;
extern const Preference<int> clashApiPort;
extern const Preference<bool> allowConnectionFromLan;
extern const Preference<TunImplementation> tunImplementation;
extern const Preference<int> mtu;
extern const Preference<bool> strictRoute;

extern const Preference<bool> enableTlsFragment;
extern const Preference<OptionalRange> tlsFragmentSize;
extern const Preference<OptionalRange> tlsFragmentSleep;
extern const Preference<bool> enableTlsMixedSniCase;
extern const Preference<bool> enableTlsPadding;
extern const Preference<OptionalRange> tlsPaddingSize;

extern const Preference<bool> enableWarp;
extern const Preference<WarpDetourMode> warpDetourMode;
extern const Preference<QString> warpCleanIp;
extern const Preference<int> warpPort;
extern const Preference<OptionalRange> warpNoise;
extern const Preference<OptionalRange> warpNoiseSize;
extern const Preference<OptionalRange> warpNoiseDelay;
extern const Preference<QString> warpNoiseMode;
extern const WarpAccountOptions warp;
extern const WarpAccountOptions warp2;

// These follow the options that they are made from.
extern const Provider<Observable<int>>
    controlPort;  // The first from its default on that no other inbound uses.
extern const Provider<Observable<SingboxConfigOption>> singboxConfigOptions;

// No option counts as experimental at present.
inline constexpr bool hasExperimentalFeatures = false;

}  // namespace ConfigOptions

}  // namespace vesk
