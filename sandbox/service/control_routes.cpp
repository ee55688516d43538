// The "control" site: what a test under Wine, or a developer with curl, can ask of the running program.
//
//   GET  /code?email=ADDRESS                          the last code sent there
//   GET  /pairing-code?email=ADDRESS                  a new pairing code for that account
//   GET  /journal                                     the requests received
//   POST /fault   {"site", "fault"}                   a name from kFaults
//   POST /pay     {"order_no"}                        the order's payment arrives
//   POST /release {"version", "program", "announce", "size"}
//                                                     publishes a release; the program is in Base64, and
//                                                     padded to "size" bytes when that is given
//   POST /script  {"path", "method", "status", "body", "times"}
//                                                     a JSON answer in place of the route's own; without
//                                                     a method, for every method of the path
//   POST /script/clear                                every route answers as its own again
#include "sandbox/service/service.h"

namespace vesk::sandbox {
namespace {

const QMap<QString, Fault> kFaults{
    {"none", Fault::none},           {"refuse", Fault::refuse},
    {"hang", Fault::hang},           {"serverError", Fault::serverError},
    {"blockPage", Fault::blockPage}, {"untrustedCertificate", Fault::untrustedCertificate}};

Response lastCode(ServiceState& state, const Request& request) {
  const QString code = state.mailedCodes.value(request.query.value("email"));
  if (code.isEmpty()) throw Refusal{404, "Nothing was sent to this address"};
  return jsonResponse({{"code", code}});
}

Response pairingCode(ServiceState& state, const Request& request) {
  const Account* account = state.accounts.withEmail(request.query.value("email"));
  if (!account) throw Refusal{404, "No such account"};
  return jsonResponse({{"code", state.issuePairingCode(*account)}});
}

Response pay(ServiceState& state, const Request& request) {
  state.payOrder(request.text("order_no"));
  return okResponse();
}

Response publishRelease(ServiceState& state, const Request& request) {
  const auto announced = std::pair(state.latestVersion, state.latestVersionCode);
  state.publishRelease(request.text("version"),
                       QByteArray::fromBase64(request.textOr("program", "TVo=").toLatin1()),
                       request.json().value("size", qsizetype(0)));
  if (field(request.json(), "announce") == false)
    std::tie(state.latestVersion, state.latestVersionCode) = announced;
  return okResponse();
}

}  // namespace

// Routes run under the lock, so these reach the members directly.
Router Service::controlRoutes() {
  Router router;
  router.get("/code", lastCode);
  router.get("/pairing-code", pairingCode);
  router.post("/pay", pay);
  router.post("/release", publishRelease);
  router.get("/journal", [this](ServiceState&, const Request&) {
    Json entries = Json::array();
    for (const Request& entry : m_journal) {
      if (entry.site == kControl) continue;
      entries.push_back({{"site", entry.site},
                         {"method", entry.method},
                         {"path", entry.path},
                         {"body", QString(entry.body)}});
    }
    return jsonResponse(entries);
  });
  router.post("/fault", [this](ServiceState&, const Request& request) {
    const auto site = m_sites.find(request.text("site"));
    const auto fault = kFaults.find(request.text("fault"));
    if (site == m_sites.end() || fault == kFaults.end()) throw Refusal{422, "No such site or fault"};
    site->second.fault = *fault;
    return okResponse();
  });
  router.post("/script", [this](ServiceState&, const Request& request) {
    const Json script = request.json();
    m_scripts.append({.path = request.text("path"),
                      .response = jsonResponse(script.at("body"), script.value("status", 200)),
                      .times = script.value("times", -1),
                      .method = request.textOr("method")});
    return okResponse();
  });
  router.post("/script/clear", [this](ServiceState&, const Request&) {
    m_scripts.clear();
    return okResponse();
  });
  return router;
}

}  // namespace vesk::sandbox
