// The client keeps reaching its service on a network that blocks it, and believes nobody else.
#include "app/bootstrap.h"
#include "base/files.h"
#include "core/model/http_error.h"
#include "features/auth/data/device_registration.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/origins.h"
#include "sandbox/service/demo_data.h"
#include "support/fake_host.h"
#include "support/linux/service_fixture.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

using namespace sandbox;
using ServiceJourney = ServiceFixture;

const QString kRegister = "/api/auth/device-register";
const QString kMe = "/api/user/me";

// Encodes the document without a signature. Callers sign it by calling this again with the same
// arguments, so equal arguments must give equal bytes.
QByteArray documentFor(const QString& origin, qint64 ts) {
  return encodeJson({{"ts", ts}, {"endpoints", {origin}}, {"appcast_url", origin + "/feed"}});
}

// Whatever the client links to, it finds here: an error's backup client, the intro's licence, the help.
TEST_F(ServiceJourney, TheSandboxNamesEveryAddressThatAnOperatorDoes) {
  const Json example =
      parseJson(readFile(QCoreApplication::applicationDirPath() + "/example_deployment.json"));
  const Json ours = service.deployment();
  // Goes one way only: each key of the example must be in the sandbox's deployment, which may have
  // more keys of its own.
  for (const auto& [key, value] : example.items()) EXPECT_TRUE(ours.contains(key)) << key;

  const Deployment& deployment = client->deployment;
  EXPECT_EQ(deployment.problems, QStringList());
  for (const QString& page :
       {deployment.backupClientUrl, deployment.communityUrl, deployment.sourceUrl, deployment.licenseUrl,
        deployment.geoIpUrl, deployment.setupTutorialUrl, deployment.profileHelpUrl, deployment.warpTermsUrl,
        deployment.warpPrivacyUrl, deployment.webMapUrl}) {
    // The slash ends the host and port, so an address whose port merely begins with the same
    // digits does not pass. An address left empty fails as well.
    EXPECT_TRUE(page.startsWith(service.url(kWeb) + "/")) << qPrintable(page);
  }
}

TEST_F(ServiceJourney, StartUpFetchesTheDocumentAndTellsTheCore) {
  // The spare origin is named by this document alone, so finding it in the core's policy file
  // shows that the document was fetched and handed on.
  service.state()->endpointDocument["endpoints"] = {service.url(kSpareOrigin)};
  client->override(hostProvider, std::make_shared<FakeHost>());
  const SandboxCore core(*client);
  await(lazyBootstrap(*client));

  EXPECT_TRUE(eventually([&] {
    return readFile(client->path("vesk_endpoint_policy.json")).contains(service.url(kSpareOrigin).toUtf8());
  }));
}

TEST_F(ServiceJourney, GetsThroughPastHangingRefusingAndBlockedOrigins) {
  client->deployment.origins.append(service.url(kSpareOrigin));
  // Three ways to fail: no answer at all, no connection, and an answer that comes from the blocker
  // instead of the service. Each must lead on to the next origin.
  service.setFault("origin1", Fault::hang);
  service.setFault("origin2", Fault::refuse);
  service.setFault("origin3", Fault::blockPage);

  EXPECT_EQ(run(get(deviceRegistrationProvider).deviceRegister()), std::nullopt);
  // origin2 was tried too, but a refused connection carries no request that the service could
  // record.
  EXPECT_EQ(sitesAsked(kRegister), (QStringList{"origin1", "origin3", kSpareOrigin}));

  // The next start goes straight to the origin that answered, and moves on when that fails in turn.
  restart();
  client->deployment.origins.append(service.url(kSpareOrigin));
  // The spare origin answered last time, so it is asked first and now fails. origin1 still hangs,
  // origin2 still refuses unseen, and origin3, whose fault is lifted, answers.
  service.setFault(kSpareOrigin, Fault::serverError);
  service.setFault("origin3", Fault::none);
  EXPECT_TRUE(isUsableApiResponse(run(auth().get(kMe))));
  EXPECT_EQ(sitesAsked(kMe), (QStringList{kSpareOrigin, "origin1", "origin3"}));
}

TEST_F(ServiceJourney, FindsANewOriginThroughAMirror) {
  service.state()->endpointDocument["endpoints"] = {service.url(kSpareOrigin)};
  service.setFault(kBuiltInOrigins, Fault::hang);
  service.setFault("mirror1", Fault::blockPage);

  EXPECT_EQ(run(get(deviceRegistrationProvider).deviceRegister()), std::nullopt);
  // The block page of mirror1 is not taken for a document, so the search goes on through the
  // mirrors. DNS stays unasked because a mirror delivered.
  EXPECT_EQ(sitesAsked("/endpoints.json"), kMirrors);
  EXPECT_TRUE(sitesAsked("/dns-query").isEmpty());

  restart();
  EXPECT_TRUE(isUsableApiResponse(run(auth().get(kMe))));
  // A built-in origin still hangs and would show up in this list if it had been tried, so the
  // learnt origin was stored and is preferred.
  EXPECT_EQ(sitesAsked(kMe), QStringList{kSpareOrigin});
}

TEST_F(ServiceJourney, FindsANewOriginThroughDns) {
  signInAsDemo();
  // Long enough to be split over several strings of the record.
  service.state()->endpointDocument.update(
      {{"endpoints", {service.url(kSpareOrigin)}}, {"note", std::string(600, 'x')}});
  // With the origins refusing and the mirrors failing, only the DNS record is left to name the
  // spare origin.
  service.setFault(kBuiltInOrigins, Fault::refuse);
  service.setFault("mirror1", Fault::hang);
  service.setFault("mirror2", Fault::serverError);

  EXPECT_EQ(field(jsonBody(run(auth().get(kMe))), "email"), kDemoEmail);
  EXPECT_TRUE(get(endpointDiscoveryProvider).endpointsFresh());
  for (const Request& request : service.journal()) {
    // Compares both ways: a request for the account must carry the token, and a request for
    // anything else, such as the mirrors and the resolver get, must not.
    EXPECT_EQ(request.headers.contains("authorization"), request.path == kMe) << request.path;
  }
}

TEST_F(ServiceJourney, ForgedAlteredAndOlderDocumentsChangeNothing) {
  // Stores a genuine document first. Its timestamp is the mark against which the documents below
  // are newer, equal or older.
  run(get(endpointDiscoveryProvider).refreshEndpoints());
  const auto ts = preferences().getInt("vesk_dynamic_endpoints_ts").value();
  // Takes a snapshot of the stored values whose key contains one of these words. A setting kept
  // under another kind of name would escape the comparison.
  const auto settings = [&] {
    Json values;
    for (const QString& key : preferences().keys().filter(QRegularExpression("dynamic|appcast|known"))) {
      values[key.toStdString()] = preferences().get(key);
    }
    return values;
  };
  const Json before = settings();

  const DocumentSigner genuine = service.state()->signer;
  const QString evil = service.url(kSpareOrigin);
  const QByteArray newer = documentFor(evil, ts + 1);
  // Offers one document over all three channels at once, so that the client meets it wherever it
  // asks. The former answers are cleared first, or they could still be served.
  const auto serve = [&](const QByteArray& payload, const QByteArray& signature) {
    const Response full = jsonResponse({{"payload", QString(payload)}, {"sig", QString(signature)}});
    const Json record{{"type", 16}, {"data", QString(payload.toBase64() + '.' + signature)}};
    service.clearScripts();
    service.script({"/api/app/endpoints", full});
    service.script({"/endpoints.json", full});
    service.script({"/dns-query", jsonResponse({{"Answer", Json::array({record})}})});
    run(get(endpointDiscoveryProvider).refreshEndpoints());
  };

  // The first document is signed with a foreign key. The second has a genuine signature, but one
  // made for a document that names origin1. Both carry ts + 1, so their age cannot be the reason
  // for refusing them.
  serve(newer, DocumentSigner().signature(newer));
  serve(newer, genuine.signature(documentFor(service.url("origin1"), ts + 1)));
  // One query for each of the two refreshes: a bad signature sends the client on to the next
  // channel instead of ending the search.
  EXPECT_EQ(sitesAsked("/dns-query").size(), 2);
  // These signatures are genuine, so only the age speaks against the documents. A timestamp equal
  // to the stored one counts as stale too.
  for (const qint64 stale : {ts - 1, ts})
    serve(documentFor(evil, stale), genuine.signature(documentFor(evil, stale)));
  EXPECT_EQ(settings(), before);
  for (const Request& request : service.journal()) EXPECT_NE(request.site, kSpareOrigin);

  // The counter-check: the same newer document with its right signature is accepted, so the
  // refusals above were not due to its contents.
  serve(newer, genuine.signature(newer));
  EXPECT_EQ(get(originsProvider).ordinaryEndpoints().first(), evil);
}

TEST_F(ServiceJourney, AnUntrustedCertificateIsRefused) {
  signInAsDemo();
  service.setFault(kBuiltInOrigins + kMirrors + QStringList{kResolver}, Fault::untrustedCertificate);
  EXPECT_EQ(run(auth().get(kMe)), std::nullopt);
  // The journal is empty because the client gives up before it sends a request, so no token leaves
  // it either.
  EXPECT_TRUE(service.journal().isEmpty());

  // The call above only tells that nothing came back. Asking one origin directly shows the cause,
  // a bad certificate rather than a timeout or a refusal.
  const auto direct =
      run(settled(get(controlPlaneHttpProvider).endpointRequest("GET", service.url("origin1"))));
  EXPECT_TRUE(visitError<HttpClientError>(direct.error(), [](const HttpClientError& error) {
    EXPECT_EQ(error.kind(), HttpClientError::Kind::badCertificate);
  }));
}

TEST_F(ServiceJourney, EventsQueuedOfflineArriveLaterInOrder) {
  service.setFault(kBuiltInOrigins, Fault::refuse);
  QList<qint64> times;
  for (int step = 0; step < 3; ++step) {
    // Notes the time at which each event is reported. The minute between the steps keeps the three
    // times apart, so a mix-up would show below.
    times.append(client->clock.now().milliseconds());
    get(clientEventsProvider).reportClientEvent({.event = "step", .planId = step});
    runFor(1min);
  }
  EXPECT_TRUE(events("step").isEmpty());

  // The three events must outlive the client that queued them, so they have to come back from the
  // preferences.
  restart();
  service.setFault(kBuiltInOrigins, Fault::none);
  get(clientEventsProvider).reportClientEvent({"back"});
  runFor(1min);

  const QList<Json> arrived = events("step");
  ASSERT_EQ(arrived.size(), 3);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(arrived[step]["plan_id"], step);
    EXPECT_EQ(arrived[step]["occurred_at"], times[step]);
  }
  // Only an event that had to wait carries the time at which it happened; this one was sent
  // straight away.
  EXPECT_FALSE(events("back").first().contains("occurred_at"));
  // Several attempts failed while the origins refused, yet the failure is reported once.
  ASSERT_EQ(events("api_call_fail").size(), 1);
  EXPECT_EQ(events("api_call_fail").first()["detail"]["stage"], "all_channels_down");
  // Once the queue has been sent, its key is removed, not left behind with an empty list.
  EXPECT_FALSE(preferences().containsKey("vesk_telemetry_queue"));
}

}  // namespace
}  // namespace vesk
