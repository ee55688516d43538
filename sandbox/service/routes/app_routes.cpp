// What the service tells every client, and what clients report to it.
#include "sandbox/service/demo_data.h"
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

constexpr int kTxtRecord = 16;
// A DNS character string has a single length byte, so 255 bytes is its limit.
constexpr int kTxtStringLimit = 255;

// Encodes and signs on each request, so a change to the state's document shows in the next answer.
Response endpointDocument(ServiceState& state, const Request&) {
  return {200, "application/json", state.signer.fullForm(encodeJson(state.endpointDocument))};
}

// Plays a DNS-over-HTTPS resolver with JSON answers that knows a single TXT record. The record
// carries the same endpoint document as the API, in the compact form.
Response resolve(ServiceState& state, const Request& request) {
  if (request.headers.value("accept") != "application/dns-json") throw Refusal{406, "Expected a JSON query"};
  if (request.query.value("name") != kDocumentDnsName || request.query.value("type") != "TXT") {
    // 3 is NXDOMAIN. Another name or type gets it as a DNS answer, not as a Refusal.
    return jsonResponse({{"Status", 3}});
  }
  const QString document = state.signer.compactForm(encodeJson(state.endpointDocument));
  QStringList strings;
  // The compact form is plain ASCII, so characters and bytes count alike. A document of 600
  // characters becomes strings of 255, 255 and 90; the reader drops the quotes and spaces between
  // them and joins the pieces.
  for (qsizetype at = 0; at < document.size(); at += kTxtStringLimit) {
    strings.append('"' + document.mid(at, kTxtStringLimit) + '"');
  }
  const Json record{
      {"name", kDocumentDnsName}, {"type", kTxtRecord}, {"TTL", 60}, {"data", strings.join(' ')}};
  return jsonResponse({{"Status", 0}, {"Answer", Json::array({record})}});
}

Response version(ServiceState& state, const Request&) {
  return jsonResponse({{"latest_version", state.latestVersion},
                       {"latest_version_code", state.latestVersionCode},
                       {"force_update", state.forceUpdate},
                       {"changelog", state.changelog},
                       {"probe_urls", Json::array({state.probeUrl})},
                       {"announcements", state.announcements}});
}

Response announcements(ServiceState& state, const Request&) {
  return jsonResponse({{"items", state.announcements}});
}

Response clientLog(ServiceState& state, const Request& request) {
  // The returned account is not used; the call is there to turn down a bad token, while a log
  // without one is accepted.
  if (request.headers.contains("authorization")) state.accounts.authenticate(request);
  // Looks at the two gzip magic bytes and does not unpack the rest. The log is stored as it was
  // sent, still in Base64.
  if (!QByteArray::fromBase64(request.text("gz").toUtf8()).startsWith("\x1f\x8b"))
    throw Refusal{422, "Expected gzip"};
  state.clientLogs.append(request.json());
  // The id is the count after appending, so the first log gets 1.
  return jsonResponse({{"id", state.clientLogs.size()}});
}

// Anonymous events are welcome, but a token that is sent must be good.
Response clientEvent(ServiceState& state, const Request& request) {
  // Checked before the event is stored, so a refused request leaves no trace in the list.
  if (request.headers.contains("authorization")) state.accounts.authenticate(request);
  if (request.text("event").isEmpty()) throw Refusal{422, "The event has no name"};
  state.clientEvents.append(request.json());
  return okResponse();
}

// Two free subscriptions, both of the demo account's nodes: one for everyone, one for Iran that needs
// fragmenting.
Response freeProfiles(ServiceState& state, const Request&) {
  const Account* demo = state.accounts.find([](const Account& each) { return each.email == kDemoEmail; });
  // Without the demo account the profiles are still listed, but their link ends in "none" in place
  // of a subscription id.
  const QString sublink =
      demo ? state.webOrigin + "/sub/" + demo->subscriptionId : state.webOrigin + "/sub/none";
  // Builds one profile. The two share link, tags and consent text, and differ in title, region and
  // features. An empty region list means everyone, and a nullptr for the features becomes a JSON
  // null.
  const auto entry = [&](Json region, const char* en, const char* fa, Json features) {
    return Json{
        {"region", std::move(region)},
        {"title", {{"en", en}, {"fa", fa}}},
        {"sublink", sublink},
        {"tags", {{"en", {"Shared", "No sign-up"}}, {"fa", {"اشتراکی", "بدون ثبت‌نام"}}}},
        {"consent",
         {{"en", "This subscription is run by volunteers. See the [terms](https://www.vesk.example/terms)."},
          {"fa", "این اشتراک توسط داوطلبان اداره می‌شود."}}},
        {"needed_features", std::move(features)}};
  };
  return jsonResponse({{"profiles",
                        {entry(Json::array(), "Community relay", "رله‌ی عمومی", nullptr),
                         entry({"ir"}, "Fragment relay", "رله‌ی قطعه‌ای", {"fragment"})}}});
}

}  // namespace

void addAppRoutes(Router& router) {
  router.get("/api/app/endpoints", endpointDocument);
  router.get("/api/app/version", version);
  router.post("/api/client/event", clientEvent);
  router.post("/api/client/log", clientLog);
  router.get("/api/app/announcements", announcements);
}

void addProbeRoutes(Router& router) {
  // A 204 answer has no content, so the body is left out.
  router.get("/generate_204", [](ServiceState&, const Request&) { return Response{204, "text/plain"}; });
}

// The mirrors use the same handler as /api/app/endpoints, so a client can verify either copy with
// the same key.
void addMirrorRoutes(Router& router) {
  router.get("/endpoints.json", endpointDocument);
  router.get("/free-profiles.json", freeProfiles);
}

void addResolverRoutes(Router& router) {
  router.get("/dns-query", resolve);
}

}  // namespace vesk::sandbox
