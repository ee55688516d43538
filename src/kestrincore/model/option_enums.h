// The enumerations of the core's options. Their names are the forms in which they are sent and stored.
#pragma once

#include "base/enum_names.h"

namespace vesk {

class Translations;

enum class ServiceMode { proxy, systemProxy, tun };
constexpr auto enumNames(ServiceMode) {
  return std::array{"proxy", "system-proxy", "vpn"};
}

enum class BalancerStrategy { roundRobin, consistentHash, stickySession };
constexpr auto enumNames(BalancerStrategy) {
  return std::array{"round-robin", "consistent-hashing", "sticky-sessions"};
}

enum class IPv6Mode { disable, enable, prefer, only };
constexpr auto enumNames(IPv6Mode) {
  return std::array{"ipv4_only", "prefer_ipv4", "prefer_ipv6", "ipv6_only"};
}

enum class DomainStrategy { auto_, preferIpv6, preferIpv4, ipv4Only, ipv6Only };
constexpr auto enumNames(DomainStrategy) {
  return std::array{"", "prefer_ipv6", "prefer_ipv4", "ipv4_only", "ipv6_only"};
}

enum class TunImplementation { mixed, system, gvisor };
constexpr auto enumNames(TunImplementation) {
  return std::array{"mixed", "system", "gvisor"};
}

enum class WarpDetourMode { proxyOverWarp, warpOverProxy };
constexpr auto enumNames(WarpDetourMode) {
  return std::array{"proxy_over_warp", "warp_over_proxy"};
}

enum class RuleOutbound { proxy, bypass, block };
constexpr auto enumNames(RuleOutbound) {
  return std::array{"proxy", "bypass", "block"};
}

enum class RuleNetwork { tcpAndUdp, tcp, udp };
constexpr auto enumNames(RuleNetwork) {
  return std::array{"", "tcp", "udp"};
}

enum class LandingProxyProtocol { socks5, http, https };
constexpr auto enumNames(LandingProxyProtocol) {
  return std::array{"socks5", "http", "https"};
}

// How much the core logs.
enum class OptionLogLevel { trace, debug, info, warn, error, fatal, panic };
constexpr auto enumNames(OptionLogLevel) {
  return std::array{"trace", "debug", "info", "warn", "error", "fatal", "panic"};
}

// Those that the settings offer.
inline constexpr std::array kLogLevelChoices{OptionLogLevel::trace, OptionLogLevel::debug,
                                             OptionLogLevel::info, OptionLogLevel::warn};

QString present(ServiceMode mode, const Translations& texts);
QString presentShort(ServiceMode mode, const Translations& texts);
QString presentDescription(ServiceMode mode, const Translations& texts);
QString present(IPv6Mode mode, const Translations& texts);
QString present(BalancerStrategy strategy, const Translations& texts);
QString present(WarpDetourMode mode, const Translations& texts);
QString present(DomainStrategy strategy, const Translations& texts);
QString present(TunImplementation implementation, const Translations& texts);

}  // namespace vesk
