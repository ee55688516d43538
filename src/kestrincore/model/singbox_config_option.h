// The option record: every tunable option of the core, sent to it as one JSON object.
#pragma once

#include "base/date_time.h"
#include "base/json.h"
#include "core/model/optional_range.h"
#include "kestrincore/model/option_enums.h"

namespace vesk {

inline constexpr int kDefaultControlPort = 12338;

struct SingboxRule {
  std::optional<QString> ruleSetUrl;
  std::optional<QString> domains;
  std::optional<QString> ip;
  std::optional<QString> port;
  std::optional<QString> protocol;
  RuleNetwork network = RuleNetwork::tcpAndUdp;
  RuleOutbound outbound = RuleOutbound::proxy;

  bool operator==(const SingboxRule&) const = default;
};

struct SingboxTlsTricks {
  bool enableFragment = false;
  OptionalRange fragmentSize;
  OptionalRange fragmentSleep;
  bool mixedSniCase = false;
  bool enablePadding = false;
  OptionalRange paddingSize;

  bool operator==(const SingboxTlsTricks&) const = default;
};

struct SingboxWarpOption {
  bool enable = false;
  WarpDetourMode mode = WarpDetourMode::proxyOverWarp;
  QString wireguardConfig;
  QString licenseKey;
  QString accountId;
  QString accessToken;
  QString cleanIp;
  int cleanPort = 0;
  OptionalRange noise;
  OptionalRange noiseSize;
  OptionalRange noiseDelay;
  QString noiseMode;

  bool operator==(const SingboxWarpOption&) const = default;
};

// A proxy that is chained behind the node.
struct SingboxLandingProxyOption {
  bool enable = false;
  LandingProxyProtocol protocol = LandingProxyProtocol::socks5;
  QString host;
  int port = 0;
  QString username;
  QString password;

  bool operator==(const SingboxLandingProxyOption&) const = default;

  bool isConfigured() const { return !host.trimmed().isEmpty() && port >= 1 && port <= 65535; }
  bool isActive() const { return enable && isConfigured(); }

  Json toJson() const;
  static SingboxLandingProxyOption fromJson(const Json& json);
};

struct SingboxConfigOption {
  QString region;
  BalancerStrategy balancerStrategy = BalancerStrategy::roundRobin;
  bool blockAds = false;
  bool useXrayCoreWhenPossible = false;
  bool executeConfigAsIs = false;
  OptionLogLevel logLevel = OptionLogLevel::warn;
  std::optional<QString> logFile;
  bool resolveDestination = false;
  IPv6Mode ipv6Mode = IPv6Mode::disable;
  QString remoteDnsAddress;
  DomainStrategy remoteDnsDomainStrategy = DomainStrategy::auto_;
  QString directDnsAddress;
  DomainStrategy directDnsDomainStrategy = DomainStrategy::auto_;
  int mixedPort = 0;
  int controlPort = kDefaultControlPort;
  int tproxyPort = 0;
  int directPort = 0;
  int redirectPort = 0;
  TunImplementation tunImplementation = TunImplementation::mixed;
  int mtu = 0;
  bool strictRoute = false;
  QString connectionTestUrl;
  Duration urlTestInterval{};
  bool enableClashApi = false;
  int clashApiPort = 0;
  bool enableTun = false;
  bool setSystemProxy = false;
  bool bypassLan = false;
  bool allowConnectionFromLan = false;
  bool enableFakeDns = false;
  bool enableDnsRouting = false;
  bool independentDnsCache = false;
  QList<SingboxRule> rules;
  SingboxTlsTricks tlsTricks;
  SingboxWarpOption warp;
  SingboxWarpOption warp2;
  SingboxLandingProxyOption landingProxy;

  bool operator==(const SingboxConfigOption&) const = default;

  Json toJson() const;
  static SingboxConfigOption fromJson(const Json& json);  // Throws a FormatError.
};

// For logs: neither shows a password, a key or a token.
QString toText(const SingboxLandingProxyOption& proxy);
QString toText(const SingboxConfigOption& options);

}  // namespace vesk
