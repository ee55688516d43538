/*
 * Puts the client's self-repair through faults on a local service, core and subscription provider,
 * and checks where traffic leaves and what is reported. The fixture prepares the deployment and
 * the core; a test then adds its nodes and settings, and most go on to connect(), which starts the
 * healing and brings the connection up. Settings that the healing reads must therefore be in place
 * before connect(). Time is shared through the container's clock, which the tests move by hand or
 * through shortly(), except where one lets it run. Results come from three places: the address the
 * witness sees, the events and the recorded requests.
 */
#include <gtest/gtest.h>

#include <QTcpSocket>

#include "app/core_wiring.h"
#include "app/healing_wiring.h"
#include "app/recovery_wiring.h"
#include "base/files.h"
#include "features/auth/data/session.h"
#include "features/auth/data/sign_in.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/healing/notifier/cdn_edge_heal.h"
#include "features/healing/notifier/egress_check.h"
#include "features/profile/data/profile_repository.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/model/active_node.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "features/speed_switch/node_throughput_telemetry.h"
#include "features/stats/stats_notifier.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/event_details.h"
#include "support/fake_host.h"
#include "support/plain_http_server.h"
#include "support/recovery_samples.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

using Kind = ConnectionStatus::Kind;
// Ends the cached subscription address in one test and must come back as the uuid of the report on
// blocked nodes.
const QString kUser = "0a1b2c3d-0000-4000-8000-000000000000";

// Joins the fields in the order asked for, so that one comparison covers several of them and a
// failure shows them together.
QString values(const Json& detail, std::initializer_list<const char*> keys) {
  QStringList texts;
  for (const char* key : keys) texts.append(toText(field(detail, key)));
  return texts.join(' ');
}

// The sandbox's edges do not listen on port 443.
struct SandboxEdgeHeal : CdnEdgeHeal {
  using CdnEdgeHeal::CdnEdgeHeal;
  Task<bool> probeEdge(const QString& address) override { return readyTask(address == "127.0.0.2"); }
};

// Time stands still unless a test advances it.
struct HealingJourney : testing::Test {
  HealingJourney() {
    app.deployment = Deployment::parse(encodeJson(service.deployment()));
    // The core is made once the container has its deployment, and the probe address below comes
    // from the core's witness, so the three steps cannot change places.
    core.emplace(app);
    app.deployment.egressProbeUrls = {core->witness.url()};
    app.override(hostProvider, std::make_shared<FakeHost>());
    // exitAddress() goes through the core's mixed port, so the client has to run as a proxy.
    await(app.get(ConfigOptions::serviceMode).update(ServiceMode::proxy));
    connectCore(app);
  }

  void connect(const QByteArray& subscription) {
    provider.answers = {PlainHttpServer::answer(200, subscription)};
    ProfileRepository& profiles = app.get(profileRepositoryProvider);
    await(app.get(kestrinCoreServiceProvider).init());
    // This first fetch counts among the provider's requests; tests that count refreshes start from
    // one.
    ASSERT_TRUE(profiles.init() && await(profiles.upsertRemote(provider.url("/sub"))));
    // Replaced before startHealing(), so that the healing finds this probe and not the one for
    // port 443.
    app.override(cdnEdgeHealProvider, std::make_shared<SandboxEdgeHeal>(app));
    startHealing(app);
    // toggleConnection() acts on the present state, so the notifier must have settled on
    // disconnected before it is told to connect.
    ASSERT_TRUE(shortly([&] { return connection().is(Kind::disconnected); }));
    await(connection().toggleConnection());
    ASSERT_TRUE(eventually([&] { return connection().is(Kind::connected); }));
  }

  ConnectionNotifier& connection() { return app.get(connectionNotifierProvider); }
  QString exitAddress() { return getThroughProxy(core->ports.mixed, core->witness.url()); }

  // The first such event that reached the service, or waits in the queue for want of a way there. Its
  // detail must keep its keys' order.
  Json reported(const char* name) {
    Json detail;
    EXPECT_TRUE(shortly([&] {
      QList<Json> events = service.state()->clientEvents;
      for (const QString& queued :
           app.preferences().getStringList("vesk_telemetry_queue").value_or(QStringList())) {
        events.append(parseJson(queued.toUtf8()));
      }
      for (const Json& event : events) {
        // The first match is kept, and later rounds of the wait do not overwrite it. An event
        // without a detail is passed over.
        if (detail.is_null() && event["event"] == name) detail = event["detail"];
      }
      return !detail.is_null();
    })) << name;
    EXPECT_TRUE(keepsDetailOrder(name, detail));
    return detail;
  }

  // Lets only the short waits pass, such as the throttle on the core's streams. Timers that re-arm would
  // carry the clock far past real time, so it stays within a second of it: less than any request's timeout.
  bool shortly(const std::function<bool()>& condition) {
    const Clock realClock;
    const Stopwatch real(realClock);
    const Stopwatch moved(app.clock);
    return eventually([&] {
      const auto next = app.clock.untilNextAlarm();
      // With 0.4 s of real time gone and the clock moved by 0.8 s, an alarm 500 ms ahead is taken
      // (1.3 is within 1.4) and one 700 ms ahead has to wait (1.5 is not). Alarms further off than
      // 700 ms are left to the tests.
      if (next && *next <= 700ms && moved.elapsed() + *next <= real.elapsed() + 1s) app.clock.advance(*next);
      return condition();
    });
  }

  ActiveNode activeNode() { return ActiveNode::of(app.get(activeProxyNotifierProvider).state().get()); }
  bool activeNodeBecomes(const QString& name) {
    return shortly([&] { return activeNode().name == name; });
  }

  // Ten minutes of downloading at that speed, which fills one window. The core's own figures reach the
  // telemetry too, at any moment, so the core counts the same bytes and the window ends once its figures
  // agree.
  void download(double mbps) {
    // A megabit per second is 125,000 bytes per second, so 3 becomes 375,000. Each of the eight
    // ticks adds 60 seconds' worth, 22,500,000 bytes, and the core is given the same 180,000,000
    // in all.
    const auto rate = static_cast<qint64>(mbps * 125'000);
    const auto total = [&] { return app.get(statsNotifierProvider).use(app).get().downlinkTotal; };
    const qint64 start = total();
    for (int tick = 1; tick <= 8; ++tick) {
      app.get(nodeThroughputTelemetryProvider)
          .onStats({.downlink = rate, .downlinkTotal = start + tick * rate * 60});
    }
    core->countTraffic(0, 8 * rate * 60);
    ASSERT_TRUE(shortly([&] { return total() >= start + 8 * rate * 60; }));
    // Moved on after the totals agree, as an older figure from the core could otherwise fall into
    // the window.
    app.clock.advance(600s);
  }

  sandbox::Service service;
  PlainHttpServer provider;
  TestContainer app;
  // Made in the constructor's body because it needs the prepared container. As the last member it
  // is destroyed first, while the container it refers to still exists.
  std::optional<SandboxCore> core;
};

TEST_F(HealingJourney, WithEveryOriginBlockedSignInSucceedsThroughTheSecondRecoveryNode) {
  QStringList links;
  // The dead node comes first in the links, so a sign-in that succeeds must have gone on to the
  // second.
  for (const bool alive : {false, true}) {
    sandbox::SocksNode& node = core->addNode("Recovery");
    if (!alive) node.kill();
    links << QString(kWebSocketNode).replace("127.0.0.1:443", concat(node.address(), ":", node.port()));
  }
  const QString origin = "https://recovery.vesk.example";
  qputenv("VESK_SANDBOX_ALIAS", concat(origin, " ", service.url(sandbox::kSpareOrigin)).toUtf8());
  app.deployment.recoverySeed = encodeJson(recoveryConfig(origin, links)).toBase64();
  service.setFault(sandbox::kBuiltInOrigins + sandbox::kMirrors + QStringList{sandbox::kResolver},
                   sandbox::Fault::refuse);
  // The document would end the seed's validity, as it names no recovery nodes of its own.
  service.script({.path = "/api/app/endpoints", .response = sandbox::detailResponse(404, "Not Found")});
  // Nothing below moves the clock by hand, so the waits inside the sign-in need it to run.
  app.clock.letRun();
  registerRecovery(app, app.get(kestrinCoreServiceProvider).init());

  EXPECT_EQ(await(app.get(signInProvider).login(sandbox::kDemoEmail, sandbox::kDemoPassword)), std::nullopt);

  EXPECT_EQ(app.get(sessionProvider).email(), sandbox::kDemoEmail);
  EXPECT_EQ(core->journal("RecoverControl").last()["nodeUri"], Json(links[1]));
  // The node that worked now leads the candidates, although it was second in the links.
  EXPECT_EQ(app.get(recoveryRoutesProvider).recoveryCandidates().first(), links[1]);
}

TEST_F(HealingJourney, ADeadEdgeIsReplacedAndTrafficFlowsAgain) {
  const int port = core->addNode("Spare").port();
  QTcpServer deadEdge;
  // The dead edge shares the live node's port, since a heal swaps the address in the links and
  // keeps the port. It accepts and then aborts, which the report calls "rst".
  ASSERT_TRUE(deadEdge.listen(QHostAddress("127.0.0.9"), port));
  QObject::connect(&deadEdge, &QTcpServer::newConnection, [&] { deadEdge.nextPendingConnection()->abort(); });
  QByteArray subscription = "# vesk-cdn-edges 127.0.0.8, 127.0.0.2\n";
  for (const char* name : {"A", "B", "C"})
    subscription += concat("vless://id@127.0.0.9:", port, "#", name, "\n").toUtf8();
  // Without targets the egress check has nothing to probe, which leaves the fault to the edge
  // heal.
  app.deployment.egressProbeUrls.clear();

  connect(subscription);
  // The test of the group makes the core dial the nodes and so run into the resets.
  await(app.get(kestrinCoreServiceProvider).urlTest("select"));

  const Json report = reported("cdn_edge_dead");
  EXPECT_EQ(values(report, {"edge", "kind", "switched", "spare"}), "127.0.0.9 rst true 127.0.0.2");
  EXPECT_EQ(exitAddress(), "127.0.0.2");
}

TEST_F(HealingJourney, NoEgressIsRemediedOnceAndNotAgainWithinFiveMinutes) {
  core->addNode("Tokyo").kill();
  // Over plain HTTP, the proxy's own error page would count as an answer.
  app.deployment.egressProbeUrls = {service.url(sandbox::kSpareOrigin)};
  app.get(manualNodePickStoreProvider).rememberPlatformNode("Tokyo", "jp");
  connect(core->subscription());

  EXPECT_EQ(reported("no_egress")["targets"], 1);
  reported("no_egress_remediated");
  // One request from connect() and one from the remedy, which also drops the remembered pick.
  EXPECT_EQ(provider.requests.size(), 2);
  EXPECT_FALSE(app.get(manualNodePickStoreProvider).load());

  // 290 s are still within the five minutes, so the recheck fetches nothing; 10 s more make 300,
  // and the third request follows.
  app.clock.advance(290s);
  await(app.get(egressCheckProvider).recheckEgress());
  EXPECT_EQ(provider.requests.size(), 2);
  app.clock.advance(10s);
  await(app.get(egressCheckProvider).recheckEgress());
  EXPECT_EQ(provider.requests.size(), 3);
}

TEST_F(HealingJourney, AnotherOperatorsLinesAreHiddenAndBlockedNodesReported) {
  service.state()->networkOperator = "mobile";
  app.preferences().setString(kCachedUserInfoKey,
                              toText(Json{{"subscription_url", "https://a.example/sub/" + kUser}}));
  sandbox::SocksNode& telecom = core->addNode("Telecom§nid=1&isp=t");
  core->addNode("Mobile§nid=2&isp=uc");
  // Hidden lines are still tested for reachability, so this node must appear in the blocked report
  // although no traffic would choose it.
  telecom.kill();
  connect(core->subscription());

  const Json filter = reported("isp_line_filter");
  EXPECT_EQ(values(filter, {"isp", "src", "hidden", "kept"}), "mobile live 1 1");
  // The hidden node stays in the configuration given to the core and is marked in its tag.
  EXPECT_TRUE(readFile(toText(core->journal("Start").last()["configPath"])).contains("isp=t§hide§"));
  EXPECT_EQ(exitAddress(), "127.0.0.3");

  ASSERT_TRUE(eventually([&] { return service.journal("/sub/report-reachable-nodes").size() == 1; }));
  EXPECT_EQ(service.journal("/sub/report-blocked-nodes").value(0).json(),
            (Json{{"uuid", kUser}, {"nodes", QStringList{concat("127.0.0.2:", telecom.port())}}}));
}

TEST_F(HealingJourney, ASlowNodeIsLeftAndASwitchThatDidNotHelpIsReverted) {
  core->addNode("🇯🇵 Slow§nid=1&tp=1");
  sandbox::SocksNode& promising = core->addNode("🇯🇵 Promising§nid=2&tp=50");
  promising.kill();  // So that the core's own choice is the slow one.
  connect(core->subscription());
  // The choice must have been made while the other node was down; started earlier, it could have
  // been chosen by the core itself.
  ASSERT_TRUE(core->sees("delaysTested") && activeNodeBecomes("🇯🇵 Slow"));
  promising.start();

  // Two slow windows make the client leave the node. Two more at the same speed on the new node
  // show that the switch brought nothing, and it goes back.
  for (const double mbps : {3, 3}) download(mbps);
  ASSERT_TRUE(activeNodeBecomes("🇯🇵 Promising"));
  EXPECT_EQ(exitAddress(), "127.0.0.3");
  EXPECT_EQ(reported("node_throughput")["mbps"], 3.0);

  for (const double mbps : {3, 3}) download(mbps);
  ASSERT_TRUE(activeNodeBecomes("🇯🇵 Slow"));
  EXPECT_EQ(exitAddress(), "127.0.0.2");
  EXPECT_GT(reported("resource_sample")["rss_mb"], 0);
}

TEST_F(HealingJourney, APickByHandIsNeverLeftAndAQuietNodeIsMeasuredOnce) {
  core->addNode("🇯🇵 Slow§nid=1");
  core->addNode("🇯🇵 Fast§nid=2&tp=50");
  // Points the measurement at the local service, whose journal then shows how often it was made.
  app.deployment.speedTestOrigin = service.url(sandbox::kSpareOrigin);
  app.get(manualNodePickStoreProvider).rememberPlatformNode("🇯🇵 Slow", "jp");
  connect(core->subscription());
  ASSERT_TRUE(shortly([&] { return activeNode().name == "🇯🇵 Slow" && activeNode().pick == "node"; }));

  // One window more than it took to leave a slow node in the test before, yet the exit stays the
  // same.
  for (const double mbps : {3, 3, 3}) download(mbps);
  reported("node_throughput");
  EXPECT_EQ(exitAddress(), "127.0.0.2");

  app.clock.advance(600s);
  EXPECT_TRUE(eventually([&] { return service.journal("/__down").size() == 1; }));
  EXPECT_GT(reported("node_rtt")["rtt_ms"], 0);
}

TEST_F(HealingJourney, ADropIsReportedAndSoAreDegradedRuleSets) {
  core->addNode("Tokyo§nid=7");
  connect(core->subscription());
  ASSERT_TRUE(activeNodeBecomes("Tokyo"));
  await(app.get(egressCheckProvider).recheckEgress());
  QDir().mkpath(app.path("data"));
  replaceFile(app.path("data/ruleset_health.json"),
              encodeJson({{"checked_at", inSeconds(app.clock.now().sinceEpoch())},
                          {"degraded", QStringList{"ads"}}}));
  // Serves twice: the health file is read within this time, and the connection is old enough for
  // the "up_s" checked at the end.
  app.clock.advance(150s);
  EXPECT_EQ(reported("ruleset_degraded")["degraded"], Json(QStringList{"ads"}));

  // The core's stream ends without a disconnect having been asked for, which is what makes it a
  // drop.
  core->endStreams("CoreInfoListener");

  const Json drop = reported("node_drop");
  EXPECT_EQ(values(drop, {"node", "nid", "up_src"}), "Tokyo 7 live");
  EXPECT_GE(drop["up_s"], 150);
}

}  // namespace
}  // namespace vesk
