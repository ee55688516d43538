#include "core/network/http_transport.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/control_plane/data/throttle_store.h"
#include "features/control_plane/data/verified_endpoints.h"
#include "support/linux/service_fixture.h"
#include "support/recovery_samples.h"

namespace vesk {
namespace {

using namespace sandbox;

// Carries every request to the spare origin, as a recovery node would carry it to the service.
struct SpareOriginSession : RecoverySession {
  SpareOriginSession(HttpTransport& http, QUrl to) : transport(http), spare(std::move(to)) {}

  Task<HttpResponse> request(QString method, QUrl uri, std::optional<QByteArray> body, HttpHeaders headers,
                             Duration timeout) override {
    asked.append(uri.toString());
    return transport.send({method, spare.resolved(QUrl(uri.path())), headers, body, timeout});
  }

  HttpTransport& transport;
  QUrl spare;
  QStringList asked;
};

struct RecoveryTest : ServiceFixture {
  RecoveryTest() {
    client->deployment.recoverySeed = toText(recoveryConfig("https://seed.example"));
    service.setFault(kBuiltInOrigins + kMirrors + QStringList{kResolver}, Fault::refuse);
    // The report of a failed refresh would open sessions of its own.
    get(throttleStoreProvider).markTelemetry("api_call_fail_endpoints_recover");
    get(recoveryHookProvider).registerRunner([this](std::function<Task<void>()> work) -> Task<void> {
      if (!nodeWorks) throw RecoveryUnavailable();
      sessions.append(
          std::make_shared<SpareOriginSession>(get(httpTransportProvider), service.url(kSpareOrigin)));
      return withContextValue<RecoverySession>(sessions.last(), work);
    });
  }

  DocumentOutcome ingest(int ts, Json more) {
    more.update({{"ts", ts}, {"endpoints", {"https://a.example"}}});
    return run(get(verifiedEndpointsProvider).cacheVerifiedEndpoints(more));
  }

  bool nodeWorks = true;
  QList<std::shared_ptr<SpareOriginSession>> sessions;
};

TEST_F(RecoveryTest, AReadIsCarriedThroughTheSessionButAWriteIsNot) {
  service.state()->endpointDocument["control_recovery_v2"] = recoveryConfig("https://seed.example");
  service.script({"/api/thing", jsonResponse(Json::object())});
  EXPECT_EQ(run(auth().post("/api/thing")), std::nullopt);
  EXPECT_TRUE(service.journal("/api/thing").isEmpty());

  EXPECT_TRUE(isUsableApiResponse(run(auth().get("/api/thing"))));
  EXPECT_EQ(sessions.last()->asked, QStringList{"https://seed.example/api/thing"});

  nodeWorks = false;
  EXPECT_EQ(run(auth().get("/api/thing")), std::nullopt);
  EXPECT_THROW(run(auth().api().controlOperation([] { return readyTask(); })), RecoveryUnavailable);
}

TEST_F(RecoveryTest, AnOperationGetsAFreshSessionWhenTheRecoveryOriginMoves) {
  signInAsDemo();
  service.state()->endpointDocument["control_recovery_v2"] = recoveryConfig("https://moved.example");
  const QString refresh = "https://moved.example/api/auth/refresh-token";
  EXPECT_TRUE(run(auth().refreshToken()));
  EXPECT_EQ(sessions.last()->asked, QStringList{refresh});

  EXPECT_TRUE(run(auth().refreshToken()));
  EXPECT_EQ(sessions.last()->asked.first(), "https://moved.example/api/app/endpoints");
  EXPECT_EQ(sessions.last()->asked.last(), refresh);

  service.setFault("origin3", Fault::none);
  runFor(10min);
  sessions.clear();
  EXPECT_TRUE(run(auth().refreshToken()));
  EXPECT_TRUE(sessions.isEmpty());
}

TEST_F(RecoveryTest, CandidatesComeFromTheSeedThenFromDocuments) {
  RecoveryRoutes& routes = get(recoveryRoutesProvider);
  routes.rememberRecoveryNode(kRealityNode);
  EXPECT_EQ(routes.recoveryCandidates(), (QStringList{kRealityNode, kWebSocketNode}));

  ingest(1, {{"bootstrap_nodes", {"vless://b", "trojan://x", "vless://a", "vless://b"}}});
  EXPECT_EQ(routes.recoveryCandidates(), (QStringList{"vless://b", "vless://a"}));

  EXPECT_EQ(ingest(2, {{"control_recovery_v2", recoveryConfig("http://bad.example")}}),
            DocumentOutcome::rejected);
  EXPECT_EQ(ingest(2, {{"control_recovery_v2", recoveryConfig("https://a.example", {kWebSocketNode})}}),
            DocumentOutcome::applied);
  EXPECT_EQ(routes.recoveryCandidates(), QStringList{kWebSocketNode});

  preferences().setString("vesk_control_recovery_v2", "damaged");
  EXPECT_EQ(routes.controlRecoveryConfig(), ControlRecoveryConfig{.version = 2});
  EXPECT_TRUE(routes.recoveryCandidates().isEmpty());
}

}  // namespace
}  // namespace vesk
