#include "kestrincore/model/option_enums.h"

#include "core/localization/translations.h"

namespace vesk {
namespace {

QString labelOf(auto value, const QStringList& labelsInOrder) {
  return labelsInOrder.at(static_cast<qsizetype>(value));
}

}  // namespace

QString present(ServiceMode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.inbound.serviceModes;
  return labelOf(mode, {labels.proxy, labels.systemProxy, "VPN"});
}

QString presentShort(ServiceMode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.inbound.shortServiceModes;
  return labelOf(mode, {labels.proxy, labels.systemProxy, "VPN"});
}

QString presentDescription(ServiceMode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.inbound.serviceModeDescriptions;
  return labelOf(mode, {labels.proxy, labels.systemProxy, labels.tun});
}

QString present(IPv6Mode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.routing.ipv6Modes;
  return labelOf(mode, {labels.disable, labels.enable, labels.prefer, labels.only});
}

QString present(BalancerStrategy strategy, const Translations& texts) {
  const auto& labels = texts.pages.settings.routing.balancerStrategy;
  return labelOf(strategy, {labels.roundRobin, labels.consistentHash, labels.stickySession});
}

QString present(WarpDetourMode mode, const Translations& texts) {
  const auto& labels = texts.pages.settings.warp.detourModes;
  return labelOf(mode, {labels.proxyOverWarp, labels.warpOverProxy});
}

QString present(DomainStrategy strategy, const Translations& texts) {
  const auto& labels = texts.pages.settings.dns.domainStrategy;
  return labelOf(strategy,
                 {labels.auto_, labels.preferIpv6, labels.preferIpv4, labels.ipv4Only, labels.ipv6Only});
}

QString present(TunImplementation implementation, const Translations& texts) {
  const auto& labels = texts.pages.settings.inbound.tunImplementations;
  return labelOf(implementation, {labels.mixed, labels.system, labels.gvisor});
}

}  // namespace vesk
