// The sandbox core for a test: ports of its own, nodes, the journal and scripted faults.
//
//   CoreContainer app;                                       the core is loaded and set up
//   app.core.addNode("Tokyo");                               a real node, on 127.0.0.2
//   app.core.refuse("Start", MessageType::startService, "no");
//   await(app.start());                                      sends the options and starts with the nodes
//   app.core.journal("Start");
//
// For a container that sets the core up by itself, make a SandboxCore before the container's first use.
#pragma once

#include <list>

#include "kestrincore/kestrin_core_service.h"
#include "kestrincore/options/config_options.h"
#include "sandbox/nodes/socks_node.h"
#include "support/test_container.h"
#include "support/witness.h"

namespace vesk {

// Which of the coming calls of a method a fault hits.
struct Calls {
  int after = 0;
  int times = 1;
};

class SandboxCore {
public:
  // Fill in the container's deployment first: the core trusts its extra CA, and `witness` becomes its address
  // for measuring delays.
  explicit SandboxCore(TestContainer& container);
  ~SandboxCore();

  // The first is on 127.0.0.2, the second on 127.0.0.3, and so on. `query` goes into its share link.
  sandbox::SocksNode& addNode(const QString& name, const QString& query = {});
  QByteArray subscription() const { return m_links.join('\n').toUtf8(); }
  QString writeConfig() const;  // A file of the nodes so far, which the core can start with.

  // The entries of one event, or all of them. Each call is an event named after its method; the others are
  // "setup", "unauthenticated", "streamClosed", "proxied" and "delaysTested".
  QList<Json> journal(const QString& event = {}) const;
  [[nodiscard]] bool sees(const QString& event, int count = 1) const;  // Waits for so many entries.

  // Orders, for a core that is set up.
  void refuse(const QString& method, MessageType type, const QString& message, Calls calls = {}) const;
  void failCall(const QString& method, GrpcCode code, const QString& message, Calls calls = {}) const;
  void hang(const QString& method, Calls calls = {}) const;
  void drop(const QString& method, Calls calls = {}) const;  // Cuts every connection during that call.
  void clearFaults() const;                                  // Hanging calls go on.
  void endStreams(const QString& method, GrpcCode code = GrpcCode::ok, const QString& message = {}) const;
  void reportTraffic(qint64 upPerSecond, qint64 downPerSecond) const;
  void countTraffic(qint64 up, qint64 down) const;  // Adds to the totals, not to the rate.
  void log(CoreLogLevel level, const QString& message) const;
  void crash(MessageType type, const QString& message) const;  // Stops unasked.
  void allowWarp() const;

  // Ends the core with its connections. The next setup brings a new one.
  void goAway() const;

  const CoreLocation location;
  const DefaultPorts ports;
  Witness witness;

private:
  void order(const Json& json) const;
  void fault(const QString& method, const char* kind, int code, const QString& message, Calls calls) const;

  AppDirectories m_directories;
  std::list<sandbox::SocksNode> m_nodes;
  QStringList m_links;
};

// Wired as the application does it, except that client events are only collected.
class CoreContainer : public TestContainer {
public:
  enum class Setup { now, later };

  explicit CoreContainer(Setup setup = Setup::now);

  Task<Result<void, ConnectionFailure>> start();

  SandboxCore core{*this};
  KestrinCoreService& service = get(kestrinCoreServiceProvider);
  QMap<QString, QList<Json>> clientEvents;  // The details, by event.
};

}  // namespace vesk
