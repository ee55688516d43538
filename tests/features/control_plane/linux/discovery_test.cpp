/*
 * Follows the signed-in client as it learns where its service can be reached. A document is taken
 * in through the verified endpoints, and its parts then show up in the origins, the subscription
 * hosts, the website address, the resolvers and the core's policy file. Timestamps decide which
 * document counts, and unusable entries are passed over one by one. The last tests hang the
 * origins or count attempts to see when the client goes looking for a new document.
 */
#include "base/files.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/origins.h"
#include "features/control_plane/data/subscription_hosts.h"
#include "features/control_plane/data/verified_endpoints.h"
#include "features/control_plane/data/web_addresses.h"
#include "features/transport_policy/transport_policy_store.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

struct DiscoveryTest : ServiceFixture {
  // Hands the payload in as already verified and returns what became of it.
  DocumentOutcome ingest(const QByteArray& payload) {
    return run(get(verifiedEndpointsProvider).cacheVerifiedEndpoints(parseJson(payload)));
  }

  EndpointDiscovery& discovery = get(endpointDiscoveryProvider);
  SubscriptionHosts& hosts = get(subscriptionHostsProvider);
  WebAddresses& web = get(webAddressesProvider);
};

TEST_F(DiscoveryTest, OnlyANewerDocumentWithOriginsIsApplied) {
  using enum DocumentOutcome;
  // The order of these lines matters, as each applied document raises the bar for the next.
  // Without a ts a document is never newer, and a ts given as text is refused.
  EXPECT_EQ(ingest(R"({"endpoints":["https://a.example"]})"), notNewer);
  EXPECT_EQ(ingest(R"({"ts":"9","endpoints":["https://a.example"]})"), rejected);
  // Plain http and an address with a path are no origins, which leaves this document with none.
  // Its ts of 9 must not be kept, or 5.9 would come too late on the next line.
  EXPECT_EQ(ingest(R"({"ts":9,"endpoints":["http://a.example","https://a.example/api"]})"), rejected);
  EXPECT_EQ(ingest(R"({"ts":5.9,"endpoints":["https://a.example"]})"), applied);
  EXPECT_EQ(ingest(R"({"ts":5,"endpoints":["https://b.example"]})"), notNewer);
  EXPECT_EQ(get(originsProvider).activeApiBase(), "https://a.example");
}

TEST_F(DiscoveryTest, ADocumentReplacesWhatItNamesAndReachesTheCore) {
  // From here on the core's policy file follows the documents.
  await(hosts.configureCoreEndpointPolicy(client->path("core")));
  const auto corePolicy = [&] { return readFile(client->path("core/vesk_endpoint_policy.json")); };
  // Before a document names mirrors, those built into the deployment are used.
  EXPECT_EQ(web.staticDownloadMirrors(), client->deployment.installerMirrors);

  // Bad entries sit beside good ones on purpose: the empty domain, the http resolver, "no" and 1
  // are skipped without spoiling their lists.
  ingest(R"({"ts":1,"endpoints":["https://a.example"],"sub_domains":["sub.example",""],
             "doh":["http://plain.example","https://doh.example"],"appcast_url":"https://a.example/feed",
             "share":{"landing":["no","https://l.example"],"download_mirrors":{"windows":[1,"https://m.example/x"]}}})");
  EXPECT_TRUE(corePolicy().contains("https://sub.example"));

  ingest(
      R"({"ts":2,"endpoints":["https://b.example"],"sub_domains":[],"doh":[],"appcast_url":"http://b.example","share":1})");
  // An empty list of domains does take effect in the core's file. Links to the old domain are
  // still recognised as the client's own, so a subscription saved earlier keeps working.
  EXPECT_FALSE(corePolicy().contains("https://sub.example"));
  EXPECT_TRUE(hosts.subscriptionPolicy().owns("https://sub.example/sub/x"));
  // An empty resolver list, an http feed and a share that is no object name nothing usable, so the
  // first document's values stay.
  EXPECT_EQ(discovery.dynamicDohUrls(),
            QStringList{"https://doh.example"} + client->deployment.documentResolvers);
  // The stored resolvers stay as they are, a repeat included; only the built-in ones missing follow.
  const QStringList builtIn = client->deployment.documentResolvers;
  await(preferences().setString(
      "vesk_dynamic_doh_urls",
      concat(R"(["https://b.example","https://b.example",")", builtIn.first(), R"("])")));
  EXPECT_EQ(discovery.dynamicDohUrls(), QStringList({"https://b.example", "https://b.example"}) + builtIn);
  EXPECT_EQ(preferences().getString("vesk_appcast_url"), "https://a.example/feed");
  EXPECT_EQ(web.staticLandingUrl(), "https://l.example");
  EXPECT_EQ(web.staticDownloadMirrors(), QStringList{"https://m.example/x"});
}

TEST_F(DiscoveryTest, ARefusedTransportPolicyDoesNotStopItsDocument) {
  Json policy = parseJson(R"({"schema":1,"policy_id":"p","revision":1,"expires_at":9000000000,"requires":[],
                              "mode":"disabled","fingerprint":""})");
  // The right side is evaluated before the left, so the digest is taken while the policy has no
  // sha256 field yet.
  policy["sha256"] = policyDigest(policy);
  int ts = 0;
  for (const Json& offered : {policy, Json("nonsense")}) {
    // The ts grows with each round, because the second document would otherwise be turned away as
    // not newer. The endpoint is a sandbox origin so that the reports of both rounds can arrive.
    EXPECT_EQ(ingest(encodeJson(
                  {{"ts", ++ts}, {"endpoints", {service.url("origin1")}}, {"transport_policy", offered}})),
              DocumentOutcome::applied);
    runFor(1min);
  }
  // The nonsense of the second round is reported but does not replace the accepted policy.
  EXPECT_EQ(get(transportPolicyStoreProvider).pending().value(), policy);
  EXPECT_EQ(events("transport_policy").value(0)["detail"]["status"], "accepted");
  EXPECT_EQ(events("transport_policy").value(1)["detail"]["reason"], "invalid_schema");
}

TEST_F(DiscoveryTest, TheWebsiteAvoidsAddressesWallsAndDeadOrigins) {
  Origins& origins = get(originsProvider);
  EXPECT_EQ(web.webBase(), service.url("origin1"));

  client->deployment.walledHosts = {"walled.example"};
  ingest(
      R"({"ts":1,"endpoints":["https://[::1]","https://a.example","https://b.example"],"share":{"website_host":"walled.example"}})");
  // The walled host and the bare address [::1] are passed over, which leaves a.example as the
  // first fit.
  EXPECT_EQ(web.webUrl("terms.html"), "https://a.example/terms.html");
  // An origin known to work goes ahead of the order in the document. The slash before the page is
  // optional.
  origins.recordGood("https://b.example");
  EXPECT_EQ(web.webUrl("/terms.html"), "https://b.example/terms.html");

  ingest(R"({"ts":2,"endpoints":["https://a.example"],
             "share":{"website_host":"x.example/path","website_domains":["[::1]"," c.example ","https://d.example"]}})");
  // A website host with a path is not a host, and [::1] is an address, so the trimmed c.example
  // comes first.
  EXPECT_EQ(web.webBase(), "https://c.example");
  // Two failures in a row put a site out of use. When d.example has gone the same way, the first
  // one is given again, since some address is better than none.
  for (int i = 0; i < 2; ++i) origins.markFailed("https://c.example");
  EXPECT_EQ(web.webBase(), "https://d.example");
  for (int i = 0; i < 2; ++i) origins.markFailed("https://d.example");
  EXPECT_EQ(web.webBase(), "https://c.example");
}

TEST_F(DiscoveryTest, CallersShareOneRefreshAndWaitOnlyFiveSeconds) {
  service.setFault(kBuiltInOrigins, Fault::hang);
  const Stopwatch stopwatch(client->clock);
  // Both calls wait on one refresh, so the journal shows one round over the built-in origins. The
  // five seconds are measured on the client's clock.
  run(whenAll(discovery.awaitEndpointsRefresh(), discovery.awaitEndpointsRefresh()));
  EXPECT_EQ(stopwatch.elapsed(), 5s);
  EXPECT_EQ(sitesAsked("/api/app/endpoints"), kBuiltInOrigins);

  // A good document is not enough while no origin answers.
  run(discovery.refreshEndpoints());
  // With the origins hanging, the document is sought through a resolver, and one site is enough
  // for that.
  EXPECT_EQ(sitesAsked("/dns-query").size(), 1);
  EXPECT_FALSE(discovery.endpointsFresh());
}

TEST_F(DiscoveryTest, ASubscriptionTriesNewOriginsOnlyAfterTheKnownOnesFailed) {
  // The spare origin is known to the service's document alone, so the client has to fetch that
  // before it can try it.
  service.state()->endpointDocument["endpoints"] = {service.url(kSpareOrigin)};
  QStringList tried;
  // Records the addresses tried and lets the one at workingSite succeed.
  const auto attempts = [&](const QString& link, const QString& workingSite) {
    tried.clear();
    return run(hosts.subscriptionAttempts(link, [&](QString url) {
      tried.append(url);
      return readyTask(url.startsWith(service.url(workingSite)));
    }));
  };
  const QString link = service.url("origin2") + "/sub/x";
  // The link would have worked at origin1. It fails because a foreign host is not exchanged for
  // one of the service's origins.
  EXPECT_FALSE(attempts("https://foreign.example/sub/x", "origin1"));
  EXPECT_TRUE(attempts(link, "origin2"));
  // The second address worked and ended the search. The empty journal shows that no document was
  // asked for.
  EXPECT_EQ(tried.size(), 2);
  EXPECT_TRUE(service.journal().isEmpty());

  EXPECT_TRUE(attempts(link, kSpareOrigin));
  // Three known addresses fail first; then the fresh document brings the spare one, which is the
  // fourth.
  EXPECT_EQ(tried.size(), 4);
}

}  // namespace
}  // namespace vesk
