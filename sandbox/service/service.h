// The stand-in for the operator's service: origins, mirrors and a resolver, each a real HTTPS site on a
// loopback address of its own. It keeps a journal of what it receives, and can be told to misbehave.
#pragma once

#include "sandbox/service/server/https_server.h"
#include "sandbox/service/server/router.h"
#include "sandbox/service/service_state.h"
#include "sandbox/service/spoiled_answer.h"

#include <QSet>
#include <condition_variable>
#include <map>
#include <mutex>

namespace vesk::sandbox {

enum class Fault { none, refuse, hang, serverError, blockPage, untrustedCertificate };

// The names of the sites.
inline const QStringList kBuiltInOrigins{"origin1", "origin2", "origin3"};
inline const QString kSpareOrigin = "spare";  // In no deployment: clients learn of it from a document.
inline const QStringList kMirrors{"mirror1", "mirror2"};
inline const QString kResolver = "resolver";
inline const QString kProbe = "probe";      // What connection tests ask.
inline const QString kWeb = "web";          // The pages that the client opens in the browser.
inline const QString kControl = "control";  // For callers in another process; see control_routes.cpp.

// A caller may label a request with this header, to ask whether it is being held. It stays out of the
// journal.
inline const QString kTraceHeader = "x-sandbox-trace";

// Replaces the usual answer of a route.
struct Script {
  QString path;                      // May hold {placeholders}, as a route's pattern does.
  std::optional<Response> response;  // Without one, the route answers as usual.
  std::optional<Spoil> spoil;        // Of the answer above or the usual one.
  bool held = false;                 // The answer is decided on arrival, but sent only after release().
  int times = -1;                    // Negative: for good.
  QString site;                      // Empty: on every site.
  QString method;                    // Empty: any method.
};

class Service {
public:
  // The state, locked for as long as this lives.
  struct LockedState {
    std::unique_lock<std::mutex> lock;
    ServiceState* state;
    ServiceState* operator->() const { return state; }
    ServiceState& operator*() const { return *state; }
  };

  Service();
  ~Service();

  // "https://address:port" of a site.
  QString url(const QString& site) const;
  // The content of a deployment.json that points a client here.
  Json deployment() const;
  LockedState state() { return {std::unique_lock(m_mutex), &m_state}; }

  void setFault(const QString& site, Fault fault);
  void setFault(const QStringList& sites, Fault fault);
  // Scripts for one path are used up in the order of adding.
  void script(Script script);
  void clearScripts();
  // Lets the requests go on that hang or are held.
  void release();
  bool isHolding(const QString& trace) const;

  // What has arrived, oldest first; with a path, only the requests for it.
  QList<Request> journal(const QString& path = {}) const;
  // "METHOD pattern" of each route that clients may ask, on any site.
  QStringList routes() const { return m_routes; }
  // The server names that TLS clients have asked for.
  QStringList serverNames() const;

private:
  struct Site {
    Credentials trusted;
    Fault fault = Fault::none;
    std::unique_ptr<HttpsServer> server;
  };

  void open(const QString& name, const Router& router);
  std::optional<Credentials> greet(const Site& site, const QString& address, const QString& serverName);
  Response serve(const Site& site, const Router& router, Request request);
  std::optional<Script> takeScript(const Request& request);
  void hold(std::unique_lock<std::mutex>& lock, const QString& trace);
  Router controlRoutes();

  mutable std::mutex m_mutex;
  std::condition_variable m_released;
  int m_releases = 0;
  bool m_stopping = false;
  QSet<QString> m_holding;

  CertificateAuthority m_authority;
  ServiceState m_state;
  QList<Script> m_scripts;
  QList<Request> m_journal;
  QStringList m_serverNames;
  std::map<QString, Site> m_sites;
  QStringList m_routes;
};

}  // namespace vesk::sandbox
