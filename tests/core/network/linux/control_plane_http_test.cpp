/*
 * Drives the control-plane HTTP client against the fixture's scripted service and a small local
 * proxy. Requests go through endpointRequest, and the service journal and the proxy's request list
 * then tell which way each one travelled. Time is the client's own clock, moved by hand, so the
 * shared time limit can be measured exactly.
 */
#include "core/network/control_plane_http.h"

#include <QTcpSocket>

#include "core/model/http_error.h"
#include "support/linux/service_fixture.h"
#include "support/plain_http_server.h"

namespace vesk {
namespace {

const QString kVersion = "/api/app/version";

struct ControlPlaneHttpTest : ServiceFixture {
  Task<HttpResponse> request(const QString& method) {
    return http.endpointRequest(method, QUrl(service.url("origin1") + kVersion));
  }

  ControlPlaneHttp& http = get(controlPlaneHttpProvider);
  PlainHttpServer proxy;
};

TEST_F(ControlPlaneHttpTest, RefusesBadAddressesAndPorts) {
  EXPECT_THROW(await(http.endpointRequest("GET", QUrl(proxy.url()))), ArgumentError);
  EXPECT_THROW(await(http.endpointRequest("GET", QUrl("https://me@127.0.0.1/"))), ArgumentError);
  // 65535 is the highest port taken; a refused value throws and leaves the earlier one in force.
  http.setEndpointProxyPort(65535);
  EXPECT_THROW(http.setEndpointProxyPort(0), ArgumentError);
  EXPECT_THROW(http.setEndpointProxyPort(65536), ArgumentError);
  EXPECT_EQ(http.endpointProxyPort(), 65535);
}

TEST_F(ControlPlaneHttpTest, ARedirectIsAnAnswer) {
  service.script(
      {kVersion, sandbox::Response{302, "text/plain", "", {{"Location", service.url("spare") + kVersion}}}});
  EXPECT_EQ(await(request("GET")).status, 302);
  EXPECT_EQ(sitesAsked(kVersion), QStringList{"origin1"});
}

TEST_F(ControlPlaneHttpTest, ALargeBodyArrivesWhole) {
  QByteArray body;
  // The digits of 0 to 99999 add up to 488890 bytes.
  for (int number = 0; number < 100'000; ++number) body += QByteArray::number(number);
  await(http.endpointRequest("POST", service.url("origin1"), {{{"Content-Type", "text/plain"}}, body}));
  EXPECT_TRUE(service.journal().value(0).body == body);
}

TEST_F(ControlPlaneHttpTest, ReadsAndWritesTakeTheProxyAndOnlyAReadIsRepeatedDirectly) {
  http.setEndpointProxyPort(proxy.port());
  for (const char* method : {"GET", "POST"}) {
    proxy.answers.clear();
    proxy.requests.clear();
    await(request(method));
    EXPECT_EQ(proxy.requests.size(), 1);
    EXPECT_EQ(service.journal().last().method, method);

    // After a 502 from the proxy a GET is asked again directly. A POST might already have taken
    // effect, so it fails instead.
    proxy.answers = {PlainHttpServer::answer(502)};
    EXPECT_EQ(await(settled(request(method))).has_value(), method == QString("GET")) << method;
  }
  // GET through the proxy, GET repeated directly, POST through the proxy: the POST that met the
  // 502 never reached the service.
  EXPECT_EQ(service.journal().size(), 3);

  proxy.requests.clear();
  // With a proxy port set, these methods are refused before the proxy is contacted; clearing the
  // port lets DELETE through.
  for (const char* method : {"PUT", "DELETE"}) EXPECT_THROW(await(request(method)), ArgumentError) << method;
  EXPECT_TRUE(proxy.requests.isEmpty());
  http.setEndpointProxyPort(std::nullopt);
  await(request("DELETE"));
  EXPECT_EQ(service.journal().last().method, "DELETE");
}

TEST_F(ControlPlaneHttpTest, TheDirectRetryGetsOnlyTheTimeLeft) {
  proxy.answers = {""};
  proxy.staysOpen = true;
  http.setEndpointProxyPort(proxy.port());
  service.setFault("origin1", sandbox::Fault::hang);

  const auto spent = request("GET");
  ASSERT_TRUE(eventually([&] { return proxy.requests.size() == 1; }));
  // All 8 s go by at the proxy, so no direct attempt follows and the journal stays empty.
  client->clock.advance(8s);
  EXPECT_THROW(await(spent), HttpClientError);
  EXPECT_TRUE(service.journal().isEmpty());

  const Stopwatch stopwatch(client->clock);
  const auto retried = request("GET");
  ASSERT_TRUE(eventually([&] { return proxy.requests.size() == 2; }));
  // With 3 s spent at the proxy, the direct attempt has 5 s left. The origin hangs, and the total
  // is 8 s again, not 3 + 8 = 11.
  client->clock.advance(3s);
  proxy.connections.last()->write(PlainHttpServer::answer(502));
  EXPECT_THROW(run(retried), HttpClientError);
  EXPECT_EQ(service.journal().size(), 1);
  EXPECT_EQ(stopwatch.elapsed(), 8s);
}

}  // namespace
}  // namespace vesk
