#include <gtest/gtest.h>

#include "base/text.h"
#include "core/localization/translations.h"
#include "kestrincore/model/core_status.h"
#include "kestrincore/model/outbound.h"
#include "kestrincore/model/singbox_config_option.h"
#include "support/waiting.h"

namespace vesk {
namespace {

const SingboxConfigOption kOptions{.region = "cn",
                                   .ipv6Mode = IPv6Mode::prefer,
                                   .controlPort = 1,
                                   .urlTestInterval = 90s,
                                   .rules = {{.domains = "domain:a", .outbound = RuleOutbound::block}},
                                   .tlsTricks = {.fragmentSize = {10, 30}},
                                   .warp2 = {.licenseKey = "secret", .noise = {5}},
                                   .landingProxy = {.host = "h", .port = 2, .password = "secret"}};

TEST(OptionRecord, HasTheKeysThatTheCoreReadsInTheirOrder) {
  const Json json = kOptions.toJson();
  QStringList keys;
  for (const auto& [key, value] : json.items()) keys << QString::fromStdString(key);
  EXPECT_EQ(keys.join(' '),
            "region balancer-strategy block-ads use-xray-core-when-possible execute-config-as-is log-level "
            "log-file "
            "resolve-destination ipv6-mode remote-dns-address remote-dns-domain-strategy direct-dns-address "
            "direct-dns-domain-strategy mixed-port control-port tproxy-port direct-port redirect-port "
            "tun-implementation mtu strict-route connection-test-url url-test-interval enable-clash-api "
            "clash-api-port enable-tun set-system-proxy bypass-lan allow-connection-from-lan enable-fake-dns "
            "enable-dns-routing independent-dns-cache rules tls-tricks warp warp2 landing-proxy");
  EXPECT_EQ(toText(json["rules"]), R"([{"rule-set-url":null,"domains":"domain:a","ip":null,"port":null,)"
                                   R"("protocol":null,"network":"","outbound":"block"}])");
  EXPECT_EQ(json["tls-tricks"]["fragment-size"], "10-30");
  EXPECT_EQ(json["url-test-interval"], 90);
  EXPECT_EQ(SingboxConfigOption::fromJson(json), kOptions);
  EXPECT_FALSE((toText(kOptions) + toText(kOptions.landingProxy)).contains("secret"));
}

TEST(OptionRecord, ReadsOnlyWhatIsWellFormed) {
  const auto patched = [](const char* patch) {
    Json json = kOptions.toJson();
    json.merge_patch(parseJson(patch));
    return SingboxConfigOption::fromJson(json);
  };
  const auto lenient = patched(R"({"control-port":null,"landing-proxy":null,"mtu":1400.9,"rules":[{}]})");
  EXPECT_EQ(lenient.controlPort, 12338);
  EXPECT_EQ(lenient.landingProxy, SingboxLandingProxyOption());
  EXPECT_EQ(lenient.mtu, 1400);
  EXPECT_EQ(lenient.rules, QList{SingboxRule()});

  for (const char* bad : {R"({"ipv6-mode":"disable"})", R"({"mtu":null})", R"({"mtu":"1"})",
                          R"({"mtu":1e12})", R"({"rules":[1]})", R"({"warp":{"noise":"1-2-3"}})",
                          R"({"warp":{"enable":null}})", R"({"landing-proxy":{"protocol":"socks4"}})"}) {
    EXPECT_THROW(patched(bad), FormatError) << bad;
  }
}

TEST(OutboundGroupJson, IsTheStandardMappingWithoutDefaults) {
  const char* stored =
      R"({"tag":"select","IsExpand":true,"items":[{"tag":"a","urlTestTime":"2026-03-01T14:05:09.123Z",)"
      R"("ipinfo":{"country_code":"JP","latitude":35.5},"port":443,"upload":"9007199254740993"},{}]})";
  const OutboundGroup group = OutboundGroup::fromJson(parseJson(stored));
  EXPECT_EQ(group.items.at(0).upload, 9007199254740993);
  EXPECT_EQ(toText(group.toJson()), stored);
  for (const char* bad : {"[]", R"({"items":[1]})", R"({"items":[{"urlTestTime":"soon"}]})"}) {
    EXPECT_THROW(OutboundGroup::fromJson(parseJson(bad)), FormatError) << bad;
  }
}

TEST(BestNode, IsReachableThenNotIpv6OnlyThenOfTheHighestTierThenFastest) {
  const auto node = [](const char* name, int delay) {
    return OutboundInfo{.urlTestDelay = delay, .tagDisplay = name};
  };
  QList<OutboundInfo> worstFirst{node("SVIP", 65000), node("SVIP n1v6", 10), node("free", 10),
                                 node("plain", 0),    node("plain", 300),    node("plain", 200),
                                 node("SVIP", 0)};
  for (; !worstFirst.isEmpty(); worstFirst.removeLast()) EXPECT_EQ(bestNodeOf(worstFirst), worstFirst.last());
}

TEST(ConnectionFailureText, KeepsTheFormsThatAreMatchedAndSent) {
  const auto failureOf = [](MessageType type) {
    return CoreStatus::fromCoreInfo({CoreState::stopped, type, "why"}).getCoreAlert();
  };
  EXPECT_EQ(failureOf(MessageType::empty), std::nullopt);
  EXPECT_EQ(toText(failureOf(MessageType::errorExtension)), "ConnectionFailure.invalidConfig(message: why)");
  EXPECT_EQ(toText(failureOf(MessageType::alreadyStarted)),
            "ConnectionFailure.unexpected(error: startService - why, stackTrace: null)");
  EXPECT_EQ(toText(ConnectionFailure::missingVpnPermission()),
            "ConnectionFailure.missingVpnPermission(message: null)");
  EXPECT_EQ(toText(ConnectionFailure::missingWarpLicense()), "ConnectionFailure.missiingWarpLicense()");

  const auto optionFailure = ConfigOptionFailure::missingWarp();
  EXPECT_EQ(ConnectionFailure::invalidConfigOption(optionFailure).present(t()), optionFailure.present(t()));
  EXPECT_EQ(ConnectionFailure::unexpected("why").present(t()), (PresentedError{"Unexpected failure", "why"}));

  EXPECT_TRUE(isVpnPermissionError("open TUN: Permission Denied"));
  EXPECT_FALSE(isVpnPermissionError("root: open tun: permission denied") ||
               isVpnPermissionError("permission denied"));
  EXPECT_FALSE(isBgCoreTimeout("BG_CORE_TIMEOUT"));
}

}  // namespace
}  // namespace vesk
