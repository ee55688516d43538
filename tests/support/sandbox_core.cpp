#include "support/sandbox_core.h"

#include "app/core_wiring.h"
#include "base/files.h"
#include "kestrincore/core_grpc_auth.h"
#include "sandbox/orders/core_orders.h"

namespace vesk {
namespace {

constexpr int kShutDownMode = 0;

QString programFolder() {
  return QCoreApplication::applicationDirPath() + "/../program";
}

}  // namespace

SandboxCore::SandboxCore(TestContainer& container)
    : location(container.overrideValue(coreLocationProvider, {programFolder(), sandbox::freePort()})),
      ports(container.overrideValue(defaultPortsProvider,
                                    {.mixed = sandbox::freePort(), .control = sandbox::freePort()})),
      m_directories(container.directories) {
  container.deployment.connectionTestUrl = witness.url();
  qputenv("VESK_SANDBOX_CA", container.deployment.extraCa.toUtf8());
}

SandboxCore::~SandboxCore() {
  goAway();
}

sandbox::SocksNode& SandboxCore::addNode(const QString& name, const QString& query) {
  sandbox::SocksNode& node = m_nodes.emplace_back(concat("127.0.0.", m_nodes.size() + 2));
  m_links.append(node.link(name, query));
  return node;
}

QString SandboxCore::writeConfig() const {
  QString path = m_directories.workingDir.filePath("sandbox_nodes.txt");
  replaceFile(path, subscription());
  return path;
}

QList<Json> SandboxCore::journal(const QString& event) const {
  const QString path = m_directories.workingDir.filePath("sandbox_journal.jsonl");
  QList<Json> entries;
  for (const QByteArray& line : attempt([&] { return readFile(path); }).value_or("").split('\n')) {
    const auto entry = tryParseJson(line);
    if (entry && (event.isEmpty() || looseField<QString>(*entry, "event") == event)) entries.append(*entry);
  }
  return entries;
}

bool SandboxCore::sees(const QString& event, int count) const {
  return eventually([&] { return journal(event).size() >= count; });
}

void SandboxCore::refuse(const QString& method, MessageType type, const QString& message, Calls calls) const {
  fault(method, "refuse", int(type), message, calls);
}

void SandboxCore::failCall(const QString& method, GrpcCode code, const QString& message, Calls calls) const {
  fault(method, "error", int(code), message, calls);
}

void SandboxCore::hang(const QString& method, Calls calls) const {
  fault(method, "hang", 0, {}, calls);
}

void SandboxCore::drop(const QString& method, Calls calls) const {
  fault(method, "drop", 0, {}, calls);
}

void SandboxCore::clearFaults() const {
  order({{"order", "clear"}});
}

void SandboxCore::endStreams(const QString& method, GrpcCode code, const QString& message) const {
  order({{"order", "endStreams"}, {"method", method}, {"code", int(code)}, {"message", message}});
}

void SandboxCore::reportTraffic(qint64 upPerSecond, qint64 downPerSecond) const {
  order({{"order", "traffic"}, {"up", upPerSecond}, {"down", downPerSecond}});
}

void SandboxCore::countTraffic(qint64 up, qint64 down) const {
  order({{"order", "count"}, {"up", up}, {"down", down}});
}

void SandboxCore::log(CoreLogLevel level, const QString& message) const {
  order({{"order", "log"}, {"level", int(level)}, {"message", message}});
}

void SandboxCore::crash(MessageType type, const QString& message) const {
  order({{"order", "crash"}, {"code", int(type)}, {"message", message}});
}

void SandboxCore::allowWarp() const {
  order({{"order", "allow"}, {"option", "warp"}});
}

void SandboxCore::goAway() const {
  const QByteArray listen = concat("127.0.0.1:", location.port).toUtf8();
  loadCoreLibrary(programFolder())("", "", "", kShutDownMode, listen, "", 0, 0);
}

void SandboxCore::order(const Json& json) const {
  const QString token = CoreGrpcAuth::loadOrCreateToken(m_directories.baseDir.path());
  sandbox::giveCoreOrder(location.port, token.toStdString(), json.dump());
}

void SandboxCore::fault(const QString& method, const char* kind, int code, const QString& message,
                        Calls calls) const {
  order({{"order", "fault"},
         {"method", method},
         {"kind", kind},
         {"code", code},
         {"message", message},
         {"after", calls.after},
         {"times", calls.times}});
}

CoreContainer::CoreContainer(Setup setup) {
  connectCore(*this);
  get(coreHooksProvider).reportClientEvent = [this](const QString& event, const Json& detail) {
    clientEvents[event].append(detail);
  };
  if (setup == Setup::later) return;
  if (const CoreResult result = await(service.setup()); !result) throw StateError(result.error());
}

Task<Result<void, ConnectionFailure>> CoreContainer::start() {
  co_await service.changeOptions(get(ConfigOptions::singboxConfigOptions).get());
  co_return co_await service.start(core.writeConfig(), "test", true);
}

}  // namespace vesk
