// What the other journeys rely on the sandbox core for, seen from outside with curl.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpSocket>

#include "base/files.h"
#include "sandbox/service/service.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

struct CoreJourneyTraffic : testing::Test {
  // What the witness saw as the source address, or "failed".
  QString curl(const QString& scheme, const QStringList& more = {}) {
    QProcess process;
    process.start("curl", more + QStringList{"--silent", "--fail", "--noproxy", "", "--proxy",
                                             concat(scheme, "://127.0.0.1:", app.core.ports.mixed),
                                             app.core.witness.url()});
    EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }));
    return process.exitCode() == 0 ? process.readAllStandardOutput() : "failed";
  }

  // The names of the nodes, or the refusal.
  QString nodesOf(const QByteArray& content) {
    replaceFile(app.path("download"), content);
    const CoreResult result =
        await(app.service.validateConfigByPath(app.path("a.json"), app.path("download")));
    if (!result) return result.error();
    const OutboundGroupList groups = await(app.service.parseOutbounds(app.path("a.json"))).value();
    QStringList nodes;
    for (const OutboundInfo& node : groups.at(1).items)
      nodes << concat(node.tag, "@", node.host, ":", node.port);
    return nodes.join(' ');
  }

  CoreContainer app;
};

TEST_F(CoreJourneyTraffic, CurlLeavesThroughTheSelectedNodeAndNeverDirectly) {
  app.core.addNode("Tokyo");
  sandbox::SocksNode& paris = app.core.addNode("Paris");
  ASSERT_TRUE(await(app.start()));

  for (const auto& [node, address] : {std::pair("Tokyo", "127.0.0.2"), {"Paris", "127.0.0.3"}}) {
    ASSERT_TRUE(await(app.service.selectOutbound("select", node)));
    EXPECT_EQ(curl("http"), address);
    EXPECT_EQ(curl("http", {"--proxytunnel"}), address);
    EXPECT_EQ(curl("socks5h"), address);
  }
  EXPECT_EQ(await(app.service.selectOutbound("select", "Oslo")),
            fail("FAILED outbound not found in selector: Oslo"));

  paris.kill();
  EXPECT_EQ(curl("http"), "failed");
  EXPECT_EQ(curl("socks5"), "failed");
  paris.start();
  EXPECT_EQ(curl("socks5"), "127.0.0.3");
}

TEST_F(CoreJourneyTraffic, ALargeDownloadArrivesWholeAndIsCounted) {
  app.core.addNode("Tokyo");
  ASSERT_TRUE(await(app.start()));
  app.core.witness.padding = QByteArray(8 << 20, ' ');
  EXPECT_EQ(curl("http").size(), (8 << 20) + 9);

  SystemInfo stats;
  const Owner watching;
  app.service.watchStats().listen(watching, [&](const SystemInfo& now) { stats = now; });
  EXPECT_TRUE(eventually([&] { return stats.downlinkTotal > 8 << 20; }));
  EXPECT_LT(stats.downlinkTotal + stats.uplinkTotal, (8 << 20) + 1000);
}

TEST_F(CoreJourneyTraffic, DelaysAreMeasuredAndLowestAvoidsADeadNode) {
  sandbox::SocksNode& dead = app.core.addNode("Tokyo§nid=1");
  app.core.addNode("Paris§nid=2");
  app.core.addNode("Oslo§hide§");
  dead.kill();
  QStringList log;
  const Owner watching;
  app.service.watchLogs().listen(watching, [&](const LogMessage& line) { log << line.message; });
  ASSERT_TRUE(app.core.sees("LogListener"));
  ASSERT_TRUE(await(app.start()));

  ASSERT_TRUE(eventually([&] { return log.contains("URL test cycle: 1 ok / 1 failed of 2 nodes"); }))
      << log.join('\n');
  EXPECT_TRUE(log.contains(concat("outbound Tokyo§nid=1 URL test failed: dial tcp 127.0.0.2:", dead.port(),
                                  ": connect: connection refused")));
  ASSERT_TRUE(app.core.sees("delaysTested"));
  const OutboundGroup group = await(app.service.watchGroup().first()).value();
  ASSERT_EQ(group.items.size(), 3);
  EXPECT_EQ(group.selected, "lowest");
  EXPECT_EQ(group.items[0].groupSelectedTagDisplay, "Paris");
  EXPECT_GE(group.items[1].urlTestDelay, kTimedOutDelay);
  EXPECT_TRUE(group.items[2].urlTestDelay > 0 && group.items[2].urlTestTime);
  EXPECT_EQ(curl("http"), "127.0.0.3");
}

TEST_F(CoreJourneyTraffic, RecoveryGoesThroughTheGivenNodeWhileStopped) {
  sandbox::SocksNode& node = app.core.addNode("Rescue");
  RecoveryRequest request{node.link("r"), "GET", app.core.witness.url(), {{"X-Probe", "1"}}, {}, 15000};
  const auto recover = [&] {
    return await(app.service.coreInterface().client().recoverControl(app, request, 60s));
  };
  const RecoveryResponse response = recover();
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.headers["content-length"], "9");
  EXPECT_EQ(response.body, "127.0.0.2");
  EXPECT_TRUE(app.core.witness.requests.at(0).contains("X-Probe: 1"));

  node.kill();
  const auto failure = [&] { return toText(attempt(recover).error()); };
  EXPECT_TRUE(failure().contains("connection refused")) << failure();
  QTcpServer blocked;
  ASSERT_TRUE(blocked.listen(QHostAddress(node.address()), node.port()));
  request.timeoutMs = 100;
  EXPECT_TRUE(failure().contains("i/o timeout")) << failure();
  request.timeoutMs = 15000;
  QObject::connect(&blocked, &QTcpServer::newConnection, [&] {
    while (blocked.hasPendingConnections()) delete blocked.nextPendingConnection();
  });
  EXPECT_TRUE(failure().contains("connection reset by peer")) << failure();
}

TEST(CoreJourneyRecovery, PostsOverHttpsToATrustedServiceOnly) {
  sandbox::Service service;
  TestContainer app;
  app.deployment = Deployment::parse(encodeJson(service.deployment()));
  SandboxCore core(app);
  KestrinCoreService& bridge = app.get(kestrinCoreServiceProvider);
  ASSERT_TRUE(await(bridge.setup()));

  const RecoveryRequest request{
      core.addNode("Rescue").link("r"),       "POST",       service.url("origin1") + "/api/nothing",
      {{"Content-Type", "application/json"}}, R"({"a":1})", 15000};
  const auto recover = [&] {
    return await(bridge.coreInterface().client().recoverControl(app, request, 60s));
  };
  EXPECT_EQ(recover().statusCode, 404);
  EXPECT_EQ(service.journal("/api/nothing").at(0).body, request.body);
  service.setFault("origin1", sandbox::Fault::untrustedCertificate);
  EXPECT_THROW(recover(), GrpcError);
}

TEST_F(CoreJourneyTraffic, LinksAndOutboundsAreReadAndTheRestRefused) {
  const QByteArray links =
      "# profile-title: x\ntrojan://p@a.example:1#A%20B\r\nhy2://p@b.example:2?x=1#A%20B\nvmess://" +
      QByteArray(R"({"ps":"V","add":"v.example","port":"3"})").toBase64();
  const char* nodes = "A B@a.example:1 A B § 2@b.example:2 V@v.example:3";
  EXPECT_EQ(nodesOf(links), nodes);
  EXPECT_EQ(nodesOf(links.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)), nodes);
  EXPECT_EQ(nodesOf(R"({"outbounds":[{"type":"direct"},{"type":"xray","tag":"X",
                       "xconfig":{"settings":{"vnext":[{"address":"192.0.2.1","port":4}]}}}]})"),
            "X@192.0.2.1:4");

  const QByteArray accepted = readFile(app.path("a.json"));
  for (const char* bad : {"", "<html>blocked</html>", "{", R"({"outbounds":[]})",
                          R"([{"type":"vless","tag":"a"}])", "vless://#name", "https://a.example/sub"}) {
    EXPECT_TRUE(nodesOf(bad).startsWith("FAILED ")) << bad;
  }
  EXPECT_EQ(readFile(app.path("a.json")), accepted);
}

}  // namespace
}  // namespace vesk
