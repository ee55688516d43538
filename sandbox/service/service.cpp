#include "sandbox/service/service.h"

#include "sandbox/service/demo_data.h"
#include "sandbox/service/routes/routes.h"

#include <QDateTime>

namespace vesk::sandbox {
namespace {

Router routerWith(std::initializer_list<void (*)(Router&)> topics) {
  Router router;
  for (const auto addRoutes : topics) addRoutes(router);
  return router;
}

}  // namespace

Service::Service() {
  const Router api =
      routerWith({addAppRoutes, addInviteRoutes, addNetworkRoutes, addNodeRoutes, addOrderRoutes,
                  addSessionRoutes, addTaskRoutes, addTicketRoutes, addUserRoutes});
  for (const QString& origin : kBuiltInOrigins) open(origin, api);
  open(kSpareOrigin, api);
  for (const QString& mirror : kMirrors) open(mirror, routerWith({addMirrorRoutes, addReleaseRoutes}));
  open(kResolver, routerWith({addResolverRoutes}));
  open(kControl, controlRoutes());
  open(kProbe, routerWith({addProbeRoutes}));
  open(kWeb, routerWith({addWebRoutes}));

  const auto locked = state();
  addDemoData(*locked);
  locked->webOrigin = url(kBuiltInOrigins.first());
  locked->probeUrl = url(kProbe) + "/generate_204";
  locked->endpointDocument = {{"ts", QDateTime::currentSecsSinceEpoch()},
                              {"endpoints", deployment()["origins"]}};
}

Service::~Service() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_released.notify_all();
  for (auto& [name, site] : m_sites) site.server.reset();
}

void Service::open(const QString& name, const Router& router) {
  if (name != kControl) {
    for (const QString& route : router.routes())
      if (!m_routes.contains(route)) m_routes.append(route);
  }
  Site& site = m_sites[name];
  const QString address = QString("127.0.0.%1").arg(10 + m_sites.size());
  site.trusted = m_authority.issue(address);
  site.server = std::make_unique<HttpsServer>(
      address, [this, &site, address](const QString& serverName) { return greet(site, address, serverName); },
      [this, &site, name, router](Request request) {
        request.site = name;
        return serve(site, router, std::move(request));
      });
}

QString Service::url(const QString& site) const {
  return m_sites.at(site).server->origin();
}

Json Service::deployment() const {
  const auto urls = [this](const QStringList& sites, const QString& path) {
    Json list = Json::array();
    for (const QString& site : sites) list.push_back(url(site) + path);
    return list;
  };
  const auto page = [this](const char* name) { return url(kWeb) + "/pages/" + name; };
  return {
      {"telegramHosts", Json::array({"t.example"})},
      {"backupClientUrl", page("clients")},
      {"communityUrl", page("community")},
      {"sourceUrl", page("source")},
      {"licenseUrl", page("license")},
      {"geoIpUrl", url(kWeb) + "/geoip"},
      {"setupTutorialUrl", page("setup")},
      {"inviteHosts", Json::array({"go.vesk.example"})},
      {"profileHelpUrl", page("profiles")},
      {"warpTermsUrl", page("warp-terms")},
      {"warpPrivacyUrl", page("warp-privacy")},
      {"webMapUrl", page("map")},
      {"formerDirectDnsAddresses", Json::array({"udp://127.0.0.2"})},
      {"serviceDomain", "vesk.example"},
      {"walledHosts", Json::array()},  // No origin here is blocked anywhere.
      {"origins", urls(kBuiltInOrigins, "")},
      {"subscriptionHosts", Json::array()},
      {"documentMirrors", urls(kMirrors, "/endpoints.json")},
      {"documentResolvers", urls({kResolver}, QString("/dns-query?name=%1&type=TXT").arg(kDocumentDnsName))},
      {"documentKeys", Json::array({m_state.signer.publicKey().toStdString()})},
      {"installerMirrors", urls(kMirrors, "/vesk-latest.exe")},
      {"releaseKeys", Json::array({m_state.releaseSigner.publicKey().toStdString()})},
      {"landingUrl", url(kMirrors.first()) + "/"},
      {"freeProfilesUrl", url(kMirrors.first()) + "/free-profiles.json"},
      {"builtinFallbackNodes", m_state.fleet.fallbackLinks()},
      {"connectionTestUrl", m_state.probeUrl},
      {"egressProbeUrls", Json::array({m_state.probeUrl})},
      {"speedTestOrigin", url(kBuiltInOrigins.first())},
      {"remoteDnsAddress", url(kResolver) + "/dns-query"},
      {"directDnsAddress", "udp://127.0.0.1"},
      {"ipv6ProbeAddresses", Json::array({"::1"})},
      {"inviteDomain", "go.vesk.example"},
      {"inviteBotUrl", "https://t.example/vesk_bot"},
      {"xAccount", "vesk_example"},
      {"extraCa", m_authority.pem().toStdString()}};
}

std::optional<Credentials> Service::greet(const Site& site, const QString& address,
                                          const QString& serverName) {
  const std::lock_guard lock(m_mutex);
  if (!serverName.isEmpty()) m_serverNames.append(serverName);
  if (site.fault == Fault::refuse) return std::nullopt;
  return site.fault == Fault::untrustedCertificate ? CertificateAuthority().issue(address) : site.trusted;
}

Response Service::serve(const Site& site, const Router& router, Request request) {
  std::unique_lock lock(m_mutex);
  const QString trace = request.headers.take(kTraceHeader);
  m_journal.append(request);

  if (site.fault == Fault::serverError) return htmlResponse(503, "503 Service Unavailable");
  if (site.fault == Fault::blockPage) return htmlResponse(200, "This site is blocked on your network");
  if (site.fault == Fault::hang) {
    hold(lock, trace);
    return htmlResponse(504, "504 Gateway Time-out");
  }

  const auto script = takeScript(request);
  Response response = script && script->response ? *script->response : router.answer(m_state, request);
  if (script && script->spoil) response = spoiled(std::move(response), *script->spoil);
  if (script && (script->held || script->spoil == Spoil::silence)) hold(lock, trace);
  return response;
}

std::optional<Script> Service::takeScript(const Request& request) {
  for (Script& script : m_scripts) {
    const bool here = script.site.isEmpty() || script.site == request.site;
    const bool asked = script.method.isEmpty() || script.method == request.method;
    if (!here || !asked || !Router::matches(script.path, request.path) || script.times == 0) continue;
    --script.times;
    return script;
  }
  return std::nullopt;
}

void Service::hold(std::unique_lock<std::mutex>& lock, const QString& trace) {
  m_holding.insert(trace);
  m_released.wait(lock, [this, releases = m_releases] { return m_stopping || m_releases != releases; });
}

void Service::release() {
  const std::lock_guard lock(m_mutex);
  ++m_releases;
  m_holding.clear();
  m_released.notify_all();
}

bool Service::isHolding(const QString& trace) const {
  const std::lock_guard lock(m_mutex);
  return m_holding.contains(trace);
}

void Service::setFault(const QString& site, Fault fault) {
  const std::lock_guard lock(m_mutex);
  m_sites.at(site).fault = fault;
}

void Service::setFault(const QStringList& sites, Fault fault) {
  for (const QString& site : sites) setFault(site, fault);
}

void Service::script(Script script) {
  const std::lock_guard lock(m_mutex);
  m_scripts.append(std::move(script));
}

void Service::clearScripts() {
  const std::lock_guard lock(m_mutex);
  m_scripts.clear();
}

QList<Request> Service::journal(const QString& path) const {
  const std::lock_guard lock(m_mutex);
  QList<Request> requests = m_journal;
  if (!path.isEmpty()) requests.removeIf([&](const Request& request) { return request.path != path; });
  return requests;
}

QStringList Service::serverNames() const {
  const std::lock_guard lock(m_mutex);
  return m_serverNames;
}

}  // namespace vesk::sandbox
