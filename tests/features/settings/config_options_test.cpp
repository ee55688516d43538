/*
 * Checks that stored preferences, a profile's override and generated WARP accounts all end up in
 * the one option record that is meant for the core. Preferences are changed through their
 * notifiers or written raw, and the record is then read or listened to. Containers on the same
 * folder stand for restarts of the client.
 */
#include <gtest/gtest.h>

#include "features/settings/data/config_option_repository.h"
#include "features/settings/notifier/warp_license_notifier.h"
#include "kestrincore/options/user_routing.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

TEST(ConfigOptions, TheRecordFollowsThePreferences) {
  TestContainer app;
  // A stored mode that is not known falls back to the system proxy without TUN.
  await(app.preferences().setString("service-mode", "unheard-of"));
  SingboxConfigOption record = app.get(ConfigOptions::singboxConfigOptions).get();
  EXPECT_TRUE(record.setSystemProxy && !record.enableTun);
  EXPECT_EQ(record.controlPort, 12338);
  // The listener overwrites the record, so the later expectations test what was pushed, not a
  // fresh read.
  app.get(ConfigOptions::singboxConfigOptions).listen(app, [&](const SingboxConfigOption& now) {
    record = now;
  });

  await(app.get(ConfigOptions::serviceMode).update(ServiceMode::tun));
  // The mixed port takes 12338, which the control port held, and the direct port takes 12339, so
  // the control port moves on to 12340. The value 70000 is above the port range and is not taken;
  // otherwise 12339 would be free again.
  await(app.get(ConfigOptions::mixedPort).update(12338));
  await(app.get(ConfigOptions::directPort).update(12339));
  await(app.get(ConfigOptions::directPort).update(70000));
  EXPECT_TRUE(!record.setSystemProxy && record.enableTun);
  EXPECT_EQ(app.preferences().getString("service-mode"), "vpn");
  EXPECT_EQ(record.controlPort, 12340);
}

TEST(ConfigOptions, RulesBypassAndTheLandingProxySurviveARestart) {
  // The folder outlives both containers. The inner block ends the first one, so the second can
  // only know what was written to disk.
  const TestFolder folder = makeTestFolder();
  const SingboxLandingProxyOption landing{true,     LandingProxyProtocol::https, "h.example", 443, "user",
                                          "hunter2"};
  {
    TestContainer app(folder);
    await(app.preferences().setString(CustomRoutingStore::rules.name,
                                      R"([{"target":"a.example","outbound":"direct"}])"));
    await(app.get(CustomRoutingStore::bypass).update({"10.0.0.0/8", "b.example"}));
    await(app.get(LandingProxyStore::proxy).update(landing));
  }
  TestContainer app(folder);
  const SingboxConfigOption record = app.get(ConfigOptions::singboxConfigOptions).get();
  EXPECT_EQ(record.landingProxy, landing);
  // The stored outbound "direct" reads as bypass, and the bypass list is not part of the record's
  // rules.
  EXPECT_EQ(record.rules,
            (QList{SingboxRule{.domains = "domain:a.example", .outbound = RuleOutbound::bypass}}));
  // The core's payload joins both lists, rules first, and types each bypass entry by its form: the
  // address range as ip, the host name as domain.
  EXPECT_EQ(toText(CustomRoutingStore::buildCoreRulesPayload(app)),
            R"([{"type":"domain","target":"a.example","outbound":"direct"},)"
            R"({"type":"ip","target":"10.0.0.0/8","outbound":"direct"},)"
            R"({"type":"domain","target":"b.example","outbound":"direct"}])");
}

TEST(ConfigOptions, AProfilesOverrideIsMergedInDepth) {
  TestContainer app;
  const auto& repository = app.get(configOptionRepositoryProvider);
  SingboxConfigOption expected = app.get(ConfigOptions::singboxConfigOptions).get();
  // Plain words leave the options as they are, whereas the array, the cut-off object and the
  // wrongly typed member below are failures.
  EXPECT_EQ(repository.fullOptionsOverrided("no object").value(), expected);

  expected.warp2.enable = true;
  // Only the named member changes: the rest of warp2 keeps its values, and the unknown key is
  // ignored.
  EXPECT_EQ(repository.fullOptionsOverrided(R"({"warp2":{"enable":true},"unknown":1})").value(), expected);
  for (const char* bad : {"[{}]", "{", R"({"warp":7})"}) {
    EXPECT_EQ(repository.fullOptionsOverrided(bad).error().kind(), ConfigOptionFailure::Kind::unexpected)
        << bad;
  }
}

TEST(WarpLicense, TheConsentHoldsWithoutAnAccountAndEachConnectionGetsItsOwn) {
  CoreContainer app;
  WarpLicenseNotifier& license = app.get(warpLicenseNotifierProvider);
  await(license.agree());
  EXPECT_TRUE(license.get());
  EXPECT_EQ(app.preferences().getBool("warp-consent-given"), true);
  // The sandbox core does not allow WARP yet, so the consent is stored while the account stays
  // empty.
  EXPECT_EQ(app.get(ConfigOptions::warp.accountId).get(), "");

  app.core.allowWarp();
  await(app.get(ConfigOptions::warp2.licenseKey).update("second"));
  await(license.generateWarpConfigs());
  const SingboxConfigOption record = app.get(ConfigOptions::singboxConfigOptions).get();
  // The last call carries the second connection's key, so each connection is generated with its
  // own licence.
  EXPECT_EQ(app.core.journal("GenerateWarpConfig").last()["licenseKey"], "second");
  EXPECT_TRUE(record.warp.accountId.startsWith("account-") && record.warp.accessToken.startsWith("token-"));
  EXPECT_NE(record.warp.accountId, record.warp2.accountId);
  const Json config = parseJson(record.warp2.wireguardConfig.toUtf8());
  EXPECT_TRUE(config.contains("private-key") && !config.contains("client-id"));
}

}  // namespace
}  // namespace vesk
