#include "features/control_plane/data/pool_probes.h"

#include "features/control_plane/data/tunnel_check.h"
#include "features/control_plane/data/web_addresses.h"
#include "kestrincore/options/config_options.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

struct WithTunnelInterface : TunnelCheck {
  using TunnelCheck::TunnelCheck;
  std::optional<QStringList> interfaceNames() const override { return QStringList{"Ethernet", "My WG link"}; }
};

struct PoolProbesTest : ServiceFixture {
  PoolProbesTest() { client->override(tunnelCheckProvider, std::make_shared<WithTunnelInterface>(*client)); }

  QString host(const QString& site) const { return QUrl(service.url(site)).authority(); }
  QList<Json> reports() {
    runFor(1min);
    QList<Json> details;
    for (const Json& event : events("domain_probe")) details.append(event["detail"]);
    return details;
  }

  PoolProbes& probes = get(poolProbesProvider);
};

TEST_F(PoolProbesTest, AnyAnswerCountsAndTheRoutineStaysOutOfTheTunnel) {
  service.setFault("mirror1", Fault::hang);
  service.setFault("mirror2", Fault::serverError);
  const QStringList hosts{host("mirror1"), host("mirror2"), host("resolver")};
  preferences().setString("service-mode", "vpn");
  run(probes.probeSubPoolRoutinely(hosts));
  EXPECT_TRUE(service.journal().isEmpty());

  run(probes.probeAndReportDomainPool(hosts));
  ASSERT_EQ(reports().size(), 1);
  Json report = reports()[0];
  EXPECT_EQ(toText(report["hosts"]),
            QString(R"({"%1":false,"%2":true,"%3":true})").arg(hosts[0], hosts[1], hosts[2]));
  EXPECT_EQ(report["picked"], QUrl(service.url("mirror2")).host());

  await(get(ConfigOptions::serviceMode).update(ServiceMode::proxy));
  runFor(11h);
  run(probes.probeSubPoolRoutinely(hosts));
  EXPECT_EQ(reports().size(), 1);
  runFor(1h);
  run(probes.probeSubPoolRoutinely({hosts[0]}));
  report = reports().value(1);
  EXPECT_EQ(report["all_down"], true);
  EXPECT_EQ(report["picked"], "");
}

TEST_F(PoolProbesTest, ServerNamesAreWalkedInBatchesWithoutSendingData) {
  QStringList names;
  for (int number = 0; number < 30; ++number) names.append(concat("n", number, ".example"));
  preferences().setString("vesk_sni_probe_cfg", toText(Json{{"snis", names}, {"endpoint", host("spare")}}));
  service.setFault("spare", Fault::untrustedCertificate);
  for (int round = 0; round < 3; ++round) {
    await(probes.probeAndReportSniPool());
    runFor(1h);
  }
  EXPECT_EQ(service.serverNames(), names + names.first(6));
  EXPECT_EQ(preferences().getInt("vesk_sni_probe_cursor"), 6);
  EXPECT_EQ(reports().value(2)["hosts"]["n29.example"], true);
  for (const Request& request : service.journal()) EXPECT_NE(request.site, "spare");

  service.setFault("spare", Fault::refuse);
  await(probes.probeAndReportSniPool());
  EXPECT_EQ(reports().value(3)["all_down"], true);
}

TEST_F(PoolProbesTest, TheDownloadComesFromTheFirstHostThatAnswers) {
  WebAddresses& web = get(webAddressesProvider);
  const QStringList mirrors = web.staticDownloadMirrors();
  const QString given = service.url("spare") + "/setup.exe";
  service.setFault("spare", Fault::refuse);
  EXPECT_EQ(run(web.pickDownloadUrl(given)), mirrors[0]);
  EXPECT_EQ(reports().value(0)["hosts"].size(), 2);

  service.setFault(kMirrors, Fault::hang);
  EXPECT_EQ(run(web.pickDownloadUrl(given)), given);
  EXPECT_EQ(run(web.pickDownloadUrl("")), mirrors[0]);
}

}  // namespace
}  // namespace vesk
