#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/files.h"
#include "core/localization/auth_i18n.h"
#include "core/recovery/independent_recovery.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/healing/data/isp_line_filter.h"
#include "features/healing/data/node_block_reporter.h"
#include "features/healing/data/system_proxy_hygiene.h"
#include "features/healing/model/cdn_edges.h"
#include "features/healing/notifier/proxy_hygiene_flow.h"
#include "features/speed_switch/speed_switch_controller.h"
#include "support/test_container.h"

namespace vesk {
namespace {

const QByteArray kEdgeConfig =
    R"({"outbounds":[{"tag":"a","server":"10.0.0.1"},{"tag":"b","server":"10.0.0.1"},)"
    R"({"tag":"c","xconfig":{"settings":{"vnext":[{"address":"10.0.0.1"}]}}},)"
    R"({"tag":"d","server":"10.0.0.2"},{"tag":"e","server":"10.0.0.2"}]})";

TEST(CdnEdges, AnEdgeIsDeadOnlyWhenAllOfItsOutboundsPointAtIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"dial tcp 10.0.0.1:443: I/O timeout", "tcp-timeout"},
      {"read 192.168.1.5:5000->10.0.0.1:443: connection reset by peer", "mixed"},
      {"dial tcp 10.9.9.9:443: i/o timeout", nullptr},
      {"dial tcp 10.0.0.1:443: connection refused", nullptr},
  };
  for (const auto& [third, kind] : cases) {
    UrlTestFailures failures{{"c", third}};
    for (const char* tag : {"a", "b", "d", "e"}) failures[tag] = "i/o timeout";
    const auto decision = decideCdnEdgeHeal(failures, {"10.0.0.1", "x", "10.0.0.7", "10.0.0.7"}, kEdgeConfig);
    EXPECT_EQ(decision,
              kind ? std::optional(CdnEdgeDecision{"10.0.0.1", kind, 3, {"10.0.0.7"}}) : std::nullopt)
        << third;
  }
  EXPECT_EQ(rewriteCdnEdge(kEdgeConfig, "10.0.0.1", "10.0.0.7"),
            QByteArray(kEdgeConfig).replace("10.0.0.1", "10.0.0.7"));
  EXPECT_EQ(rewriteCdnEdge(kEdgeConfig, "10.0.0.5", "10.0.0.7"), std::nullopt);
}

TEST(CdnEdges, SparesAreReadFromPlainAndEncodedSubscriptions) {
  const QByteArray text =
      "vless://a@b:1\n # vesk-cdn-edges 10.0.0.7,  10.0.0.7 word\n# vesk-cdn-edges 10.0.0.8 256.0.0.1\n";
  for (const QByteArray& form : {text, text.toBase64(QByteArray::OmitTrailingEquals).insert(20, '\n')}) {
    EXPECT_EQ(parseCdnSpareEdges(form), (QStringList{"10.0.0.7", "10.0.0.8"}));
  }
}

TEST(CdnEdges, TheSideFileIsReadWithItsRepeats) {
  const QTemporaryDir folder;
  const QString config = folder.filePath("profile.json");
  replaceFile(folder.filePath("profile.cdn-edges"), " 10.0.0.8,x,10.0.0.7,10.0.0.8");
  EXPECT_EQ(readCdnSpareEdges(config), (QStringList{"10.0.0.8", "10.0.0.7", "10.0.0.8"}));
}

TEST(IspLineFilter, HidesOtherOperatorsLinesWhereverTheyAreNamed) {
  const auto result = IspLineFilter::rewrite(
      R"({"outbounds":[{"tag":"s","outbounds":["t&isp=t","u&isp=uc"]},{"tag":"t&isp=t"},{"tag":"u&isp=uc","detour":"t&isp=t"},7]})",
      "mobile");
  ASSERT_TRUE(result);
  EXPECT_EQ(QString(result->config).count("t&isp=t§hide§\""), 3);
  EXPECT_EQ(std::pair(result->hidden, result->kept), std::pair(1, 1));
  EXPECT_FALSE(IspLineFilter::rewrite(result->config, "mobile"));
  const auto twins =
      IspLineFilter::rewrite(R"({"outbounds":[{"tag":"t&isp=t"},{"tag":"t&isp=t"}]})", "mobile");
  ASSERT_TRUE(twins);
  EXPECT_EQ(twins->hidden, 2) << "each outbound is counted, also under a tag that another has";

  const DateTime now = DateTime::fromMilliseconds(1'801'000);
  EXPECT_EQ(NetIsp::parseCache("unicom|1000", now), "unicom");
  for (const char* stored : {"unicom|999", "unicom|1801001", "other|1000", "unicom|1000|", "unicom|x"}) {
    EXPECT_FALSE(NetIsp::parseCache(stored, now)) << stored;
  }
}

TEST(IspLineFilter, WaitsForTheOperatorOnlyWhenSomeLineIsAnOperatorsOnly) {
  TestContainer app;
  IspLineFilter& filter = app.get(ispLineFilterProvider);
  const Completer<NetIsp> lookup;
  const QString plain = app.path("plain.json");
  const QString lined = app.path("lined.json");
  replaceFile(plain, R"({"outbounds":[{"tag":"a"},{"tag":"b&isp=tuc"},{"tag":"c&isp=t§hide§"}]})");
  replaceFile(lined, R"({"outbounds":[{"tag":"t&isp=t"},{"tag":"u&isp=uc"}]})");

  const Task<QString> filtered = filter.apply(lined, lookup.task());
  // The worker reads the files in turn: once the second is read, so is the first.
  EXPECT_EQ(await(filter.apply(plain, lookup.task())), plain);
  EXPECT_FALSE(filtered.isDone());
  lookup.complete(NetIsp{"mobile", "live"});
  EXPECT_EQ(await(filtered), app.path("lined.isp.json"));
  EXPECT_TRUE(readFile(app.path("lined.isp.json")).contains(R"("t&isp=t§hide§")"));
}

TEST(NodeBlockReporter, TakesNothingButHostsFromLinks) {
  EXPECT_EQ(NodeBlockReporter::extractHostPorts(
                "vless://id@a.example:8443/?x=1#A\r\nss://p@ss@10.0.0.1#B\n"
                "vmess://eyJpZCI6InNlY3JldCJ9\ntrojan://1@0.0.0.0:1#Info\n"
                "hy2://k@[2001:db8::1]:8443\nvless://id@[broken\nvless://id@a.example:8443"),
            (QStringList{"a.example:8443", "10.0.0.1:443", "2001:db8::1:8443"}));
}

TEST(SystemProxyHygiene, RemovesExactlyWhatItFinds) {
  const struct {
    WinProxyState before;
    std::optional<int> ownPort;
    std::optional<ResidualProxy> found;
    WinProxyState after;
  } cases[] = {
      {{1, "http=127.0.0.1:1080;https=127.0.0.1:1081"}, 12334, {{{}, "127.0.0.1:1080"}}, {0}},
      {{1, "127.0.0.1:12334"}, {}, {{{}, "127.0.0.1:12334"}}, {0}},
      {{1, "127.0.0.1:12334", " http://pac "}, 12334, {{"http://pac"}}, {1, "127.0.0.1:12334"}},
      {{1, "proxy.corp.example:80", "http://pac"}, {}, {{"http://pac"}}, {1, "proxy.corp.example:80"}},
      {{0, "127.0.0.1:1080"}, {}, std::nullopt, {0, "127.0.0.1:1080"}},
  };
  for (const auto& [before, ownPort, found, after] : cases) {
    Container container;
    SystemProxySettings& settings = container.get(systemProxySettingsProvider);
    settings.write(before);
    SystemProxyHygiene hygiene(settings, ownPort);
    EXPECT_EQ(hygiene.detect(), found) << *before.proxyServer;
    const auto backup = hygiene.clean();
    EXPECT_EQ(settings.read(), after) << *before.proxyServer;
    hygiene.restore(backup.value());
    EXPECT_EQ(settings.read(), before);
  }
}

TEST(ProxyHygieneFlow, AsksOnceByItselfAndClaimsNoSuccessForAFailedWrite) {
  struct Locked : SystemProxySettings {
    WinProxyState read() const override { return {1, "localhost:7890"}; }
    bool write(const WinProxyState&) override { return false; }
    bool announceChange() override { return true; }
  };
  struct Agreeing : ConnectionDialogs {
    Task<bool> showConfirmation(Observable<QString> title, Observable<QString>,
                                Observable<QString>) override {
      shown << title.get();
      return readyTask(true);
    }
    Task<void> showCustomAlertFromErr(PresentedError error) override {
      shown << *error.message;
      return readyTask();
    }
    QStringList shown;
  };
  TestContainer container;
  const auto dialogs = std::make_shared<Agreeing>();
  container.override(connectionDialogsProvider, dialogs);
  container.override(systemProxySettingsProvider, std::make_shared<Locked>());
  using enum ProxyHygieneFlow::Start;
  for (const auto start : {automatic, automatic, manual})
    await(container.get(proxyHygieneFlowProvider).runProxyHygieneFlow(start));

  const QStringList once{serviceText("phDetectedTitle"), serviceText("phCleanFailedMsg")};
  EXPECT_EQ(dialogs->shown, once + once);
}

TEST(IndependentRecovery, SharesOneSearchAndKeepsToItsBudget) {
  struct Unused : RecoverySession {
    Task<HttpResponse> request(QString, QUrl, std::optional<QByteArray>, HttpHeaders, Duration) override {
      return readyTask(HttpResponse());
    }
  };
  TestContainer container;
  QStringList opened;
  IndependentRecovery recovery(&container, container.clock,
                               {.candidates = [] { return QStringList{"a", "a", "b", "c", "d", "e"}; },
                                .createSession =
                                    [&](const QString& node, Duration limit) {
                                      opened << concat(node, inSeconds(limit));
                                      return std::make_shared<Unused>();
                                    },
                                .probe = [&]() -> Task<bool> {
                                  co_await container.clock.delay(1min);
                                  co_return true;
                                }});
  const auto first = recovery.run([] { return readyTask(); });
  const auto second = recovery.run([] { return readyTask(); });
  container.clock.advance(45s);

  EXPECT_THROW(first.result(), RecoveryUnavailable);
  EXPECT_THROW(second.result(), RecoveryUnavailable);
  EXPECT_EQ(opened, (QStringList{"a12", "b12", "c12", "d9"}));
}

struct SpeedSwitch : testing::Test {
  // Feeds windows of the selected node, a minute apart, and gives the node that is selected then.
  QString after(std::initializer_list<double> windows, PickScope scope = PickScope::automatic) {
    for (const double mbps : windows) {
      container.clock.advance(1min);
      await(controller.onWindow({mbps, selected, selected, "jp", scope}));
    }
    return selected;
  }

  TestContainer container;
  QString selected = "slow";
  QList<SwitchCandidate> nodes{{"slow", "slow", "jp"}, {"near", "near", "jp", 10}, {"far", "far", "us", 50}};
  AutoSpeedSwitchController controller{container,
                                       {[this] { return nodes; },
                                        [this](const SwitchCandidate& node) {
                                          selected = node.tag;
                                          return readyTask(true);
                                        }}};
};

TEST_F(SpeedSwitch, NeedsTwoSlowWindowsAndAMuchFasterNodeInScope) {
  EXPECT_EQ(after({20, 3, 3}), "slow") << "its average is still good";
  EXPECT_EQ(after({3, 3, 3}, PickScope::pinned), "slow");
  EXPECT_EQ(after({6, 6}, PickScope::country), "slow") << "10 is not twice 6";
  EXPECT_EQ(after({5}, PickScope::country), "near");
  EXPECT_EQ(after({7, 7}), "near") << "the trial passed";
}

TEST_F(SpeedSwitch, KeepsToItsLimitsInWhichARevertCounts) {
  EXPECT_EQ(after({3, 3}), "far");
  EXPECT_EQ(after({3, 4}), "slow");
  EXPECT_EQ(after({3, 3, 3}), "slow") << "within half an hour";
  container.clock.advance(30min);
  EXPECT_EQ(after({3}), "near") << "the node that failed is not tried again";
  EXPECT_EQ(after({4, 4}), "near");

  nodes.append({"new", "new", "jp", 90});
  container.clock.advance(1h);
  EXPECT_EQ(after({1, 1, 1}), "near") << "three switches in six hours";
  container.clock.advance(5h);
  EXPECT_EQ(after({1}), "new");
  EXPECT_NEAR(NodeSpeedMemory(container).of("far").value(), 3.35, 1e-9) << "it is stored";
}

TEST(NodeSpeedMemory, KeepsEachNodeInItsPlaceAndForgetsTheLongestUnused) {
  TestContainer container;
  NodeSpeedMemory memory(container);
  const auto storedNodes = [&] {
    QStringList nodes;
    const Json stored = parseJson(container.preferences().getString("node_speed_memory_v1")->toUtf8());
    for (const auto& entry : stored.items()) nodes.append(toText(entry.key()));
    return nodes;
  };
  memory.record("y", 20);
  memory.record("x", 5);
  container.clock.advance(1min);
  memory.record("y", 10);
  EXPECT_EQ(storedNodes(), (QStringList{"y", "x"}));
  EXPECT_NEAR(NodeSpeedMemory(container).of("y").value(), 16.5, 1e-9);

  container.clock.advance(1min);
  for (int node = 0; node < 58; ++node) memory.record(QString("n%1").arg(node), 1);
  container.clock.advance(1min);
  memory.record("y", 5);
  memory.record("n58", 1);
  const QStringList nodes = storedNodes();
  EXPECT_EQ(nodes.size(), 60);
  EXPECT_EQ(nodes.first(), "y") << "the first recorded, used since, stays first";
  EXPECT_FALSE(nodes.contains("x")) << "the one updated longest ago goes";
  EXPECT_EQ(nodes.last(), "n58");
}

TEST(NodeSpeedMemory, RemembersANodeForFourteenDaysToTheMicrosecondAndIgnoresEmptyWindows) {
  TestContainer container;
  NodeSpeedMemory memory(container);
  memory.record("a", 20);
  container.clock.advance(14 * 24h);
  EXPECT_EQ(memory.of("a"), 20.0);
  memory.record("a", 10);
  EXPECT_NEAR(memory.of("a").value(), 16.5, 1e-9) << "smoothed on the last day";
  container.clock.advance(14 * 24h + 1us);
  EXPECT_EQ(memory.of("a"), std::nullopt);
  memory.record("a", 4);
  EXPECT_EQ(memory.of("a"), 4.0) << "started over";

  const std::optional<QString> stored = container.preferences().getString("node_speed_memory_v1");
  memory.record("", 5);
  memory.record(std::nullopt, 5);
  memory.record("b", 0);
  memory.record("b", -1);
  EXPECT_EQ(container.preferences().getString("node_speed_memory_v1"), stored);
  EXPECT_EQ(memory.of("b"), std::nullopt);
}

TEST(NodeSpeedMemory, ForgetsAllOfADamagedRecord) {
  TestContainer container;
  const QString now = QString::number(container.clock.now().milliseconds());
  const QString good = R"({"good": {"v": 2, "t": )" + now + "}";
  const QString cases[] = {
      "not json",
      "[1]",
      good + R"(, "bad": {"v": 1}})",
      good + R"(, "bad": {"v": "1", "t": )" + now + "}}",
      good + R"(, "bad": {"v": 1, "t": 1.5}})",
      good + R"(, "bad": {"v": 1, "t": 300000000000000}})",
      good + R"(, "bad": {"v": 1, "t": -70000000000000}})",
  };
  for (const QString& stored : cases) {
    await(container.preferences().setString("node_speed_memory_v1", stored));
    EXPECT_EQ(NodeSpeedMemory(container).of("good"), std::nullopt) << stored.toStdString();
  }
  await(container.preferences().setString("node_speed_memory_v1", good + "}"));
  EXPECT_EQ(NodeSpeedMemory(container).of("good"), 2.0) << "a whole number is a throughput too";
}

TEST(SwitchLog, CountsTheLastSixHoursAndForgetsADamagedLog) {
  TestContainer container;
  const qint64 now = container.clock.now().milliseconds();
  const auto at = [now](Duration before) { return QString::number(now - inMilliseconds(before)); };
  await(container.preferences().setStringList("auto_switch_log_v1",
                                              {at(7h), at(6h), at(3h), at(0h), at(-1min)}));
  EXPECT_EQ(SwitchLog(container).recent().size(), 3) << "both ends count, the future does not";
  SwitchLog(container).add();
  EXPECT_EQ(container.preferences().getStringList("auto_switch_log_v1"),
            (QStringList{at(6h), at(3h), at(0h), at(0h)}));

  await(container.preferences().setStringList("auto_switch_log_v1", {at(1h), "soon"}));
  EXPECT_TRUE(SwitchLog(container).recent().isEmpty());
}

}  // namespace
}  // namespace vesk
