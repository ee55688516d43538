#include <gmock/gmock.h>

#include "features/control_plane/data/origin_walk.h"
#include "features/control_plane/data/origins.h"
#include "support/linux/service_fixture.h"
#include "support/plain_http_server.h"

namespace vesk {
namespace {

using namespace sandbox;

const QString kPath = "/api/thing";

struct FailoverTest : ServiceFixture {
  void answer(const QString& site, const Response& response) {
    service.script({.path = kPath, .response = response, .site = site});
  }
  Task<ApiResponse> read() { return auth().get(kPath); }
  Task<ApiResponse> write() { return auth().post(kPath); }
  Task<ApiResponse> hedge() { return auth().api().postHedged({kPath}); }

  Origins& origins = get(originsProvider);
  const Response ok = jsonResponse({{"ok", true}});
};

TEST_F(FailoverTest, OrderFollowsDocumentsWallsAndHealth) {
  const QString a = "https://a.example", b = "https://b.example", walled = "https://w.example:8443";
  client->deployment.origins = {a};
  client->deployment.walledHosts = {"w.example", "example"};
  preferences().setString("vesk_dynamic_endpoints",
                          toText(Json{walled, b + "/", b, "http://c.example", a + "/x", 7}));
  EXPECT_EQ(origins.orderedUrls(), (QStringList{b, a, walled}));

  origins.markFailed(b);
  origins.recordGood(b);
  origins.markFailed(b);
  origins.recordGood(walled);
  EXPECT_EQ(origins.orderedUrls(), (QStringList{walled, b, a}));

  origins.markFailed(b);
  client->clock.advance(300s);
  EXPECT_EQ(origins.orderedUrls(), (QStringList{walled, a}));
  for (const QString& origin : {a, a, walled, walled}) origins.markFailed(origin);
  EXPECT_EQ(origins.orderedUrls(), (QStringList{b, a, walled}));
  client->clock.advance(1s);
  EXPECT_EQ(origins.orderedUrls(), QStringList{b});

  origins.clearDomainCooldown();
  preferences().setInt("vesk_dynamic_endpoints", 1);
  EXPECT_EQ(origins.activeApiBase(), a);
}

TEST_F(FailoverTest, ReadsAndSignInRaceWhileWritesWaitTheirTurn) {
  service.setFault("origin1", Fault::hang);
  answer("origin2", ok);
  const auto timeOf = [&](Task<ApiResponse> (FailoverTest::*send)()) {
    preferences().remove("vesk_last_good_url");
    const Stopwatch stopwatch(client->clock);
    EXPECT_TRUE(isUsableApiResponse(run((this->*send)())));
    EXPECT_EQ(origins.lastGood(), service.url("origin2"));
    return stopwatch.milliseconds();
  };
  EXPECT_EQ(timeOf(&FailoverTest::read), 700);
  EXPECT_EQ(timeOf(&FailoverTest::hedge), 700);
  EXPECT_EQ(timeOf(&FailoverTest::write), 5200);
  EXPECT_FALSE(sitesAsked(kPath).contains("origin3"));
}

TEST_F(FailoverTest, ATerminalErrorEndsTheSearch) {
  struct Case {
    Response response;
    Task<ApiResponse> (FailoverTest::*send)();
    bool recordsGood;
  };
  const Case cases[] = {{detailResponse(401, "No"), &FailoverTest::read, true},
                        {detailResponse(401, "No"), &FailoverTest::write, false},
                        {htmlResponse(429, "Slow down"), &FailoverTest::hedge, false},
                        {detailResponse(400, "Bad"), &FailoverTest::write, true},
                        {detailResponse(500, "Broken"), &FailoverTest::hedge, true}};
  for (const Case& test : cases) {
    preferences().remove("vesk_last_good_url");
    service.clearScripts();
    answer("", test.response);
    const ApiResponse response = run((this->*test.send)());
    ASSERT_TRUE(hasStatus(response, test.response.status));
    EXPECT_EQ(response->body, test.response.body);
    EXPECT_EQ(origins.lastGood().has_value(), test.recordsGood);
  }
  EXPECT_EQ(service.journal().size(), std::size(cases));
}

TEST_F(FailoverTest, AfterARefreshAWriteGoesOnlyToNewOriginsAndAReadToAll) {
  for (const QString& site : kBuiltInOrigins) answer(site, htmlResponse(500, site));
  answer(kSpareOrigin, htmlResponse(502, kSpareOrigin));
  EXPECT_TRUE(run(write())->body.contains("origin3"));
  EXPECT_EQ(sitesAsked(kPath), kBuiltInOrigins);

  service.state()->endpointDocument = {{"ts", 9'000'000'000}, {"endpoints", {service.url(kSpareOrigin)}}};
  EXPECT_EQ(run(write())->status, 502);
  // Which origin goes first depends on which one won the probe of the last refresh.
  EXPECT_THAT(sitesAsked(kPath).mid(3),
              testing::UnorderedElementsAreArray(kBuiltInOrigins + QStringList{kSpareOrigin}));

  const ApiResponse response = run(read());
  const QStringList asked = sitesAsked(kPath).mid(7);
  ASSERT_EQ(asked.size(), 8);
  EXPECT_TRUE(response->body.contains(asked[4].toUtf8()));
  EXPECT_EQ(origins.orderedUrls().size(), 4);
}

TEST_F(FailoverTest, WhileConnectedAWalkTakesAnyMethodThroughTheCoreUnlessItGoesDirectly) {
  PlainHttpServer core;
  get(controlPlaneHttpProvider).setEndpointProxyPort(core.port());
  OriginWalk& walk = get(originWalkProvider);
  const auto isFinal = [](int) { return true; };
  for (const char* method : {"PUT", "DELETE"}) {
    EXPECT_TRUE(run(walk.send({kPath}, {.method = method, .isFinal = isFinal}))) << method;
    EXPECT_EQ(core.requests.size(), 1) << method;
    EXPECT_TRUE(run(walk.send({kPath}, {.method = method, .isFinal = isFinal, .direct = true}))) << method;
    EXPECT_EQ(core.requests.size(), 1) << method;
    EXPECT_EQ(service.journal(kPath).last().method, method);
    core.requests.clear();
  }
  EXPECT_EQ(service.journal(kPath).size(), 4);
}

TEST_F(FailoverTest, TheProbeAsksFourAtATimeAndWantsAVersion) {
  client->deployment.origins = {service.url("mirror1"), service.url("mirror2"), service.url("resolver"),
                                service.url("origin1"), service.url("origin2"), service.url("origin3")};
  service.setFault({"mirror1", "mirror2", "resolver", "origin1"}, Fault::hang);
  service.script(
      {.path = "/api/app/version", .response = jsonResponse({{"latest_version", ""}}), .site = "origin2"});
  const Stopwatch stopwatch(client->clock);
  EXPECT_TRUE(run(auth().api().isApiReachable()));
  EXPECT_EQ(stopwatch.elapsed(), 6s);
  EXPECT_EQ(origins.lastGood(), service.url("origin3"));

  client->deployment.origins.clear();
  EXPECT_FALSE(run(auth().api().isApiReachable()));
  EXPECT_EQ(run(get(failoverProvider).race("GET", {kPath})), std::nullopt);
}

}  // namespace
}  // namespace vesk
