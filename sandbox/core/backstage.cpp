/*
 * Stands between the gRPC handler threads and a core that lives on one thread of its own. A call
 * passes the token check and the scripted faults on the handler's thread; engine work then goes
 * through withEngine, which blocks until the core's thread has done it. The relay for clients is
 * made, cut and destroyed on that same thread, since Qt sockets belong to the thread that made
 * them.
 */
#include "sandbox/core/backstage.h"

#include "sandbox/core/sockets.h"

#include <QNetworkProxy>
#include <thread>

namespace vesk::sandbox {

Backstage::Backstage(const QString& workingDir, std::string token)
    : outlets(workingDir), m_token(std::move(token)), m_engine(std::in_place, outlets) {
  m_thread.setObjectName("core_backstage");  // So that a measurement of the client can tell it apart.
  m_onThread->moveToThread(&m_thread);
  QObject::connect(&m_thread, &QThread::finished, m_onThread, &QObject::deleteLater);
  m_thread.start();
}

Backstage::~Backstage() {
  // The relay and the engine go first, while the thread still has an event loop; after quit() this
  // blocking call would wait forever.
  withEngine([this](Engine& engine) {
    m_door.reset();
    engine.stop();
  });
  m_thread.quit();
  m_thread.wait();
}

void Backstage::openDoor(const QString& address, int serverPort) {
  const auto relay = [serverPort](QTcpSocket* client) {
    auto* server = new QTcpSocket(client);
    QObject::connect(server, &QTcpSocket::connected, [=] {
      for (QTcpSocket* socket : {client, server}) socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      splice(client, server);
    });
    server->setProxy(QNetworkProxy::NoProxy);
    server->connectToHost(QHostAddress::LocalHost, serverPort);
  };
  withEngine([&](Engine&) {
    m_door.emplace(QHostAddress(address.section(':', 0, 0)), address.section(':', 1).toInt(), relay);
  });
}

void Backstage::closeDoor() {
  withEngine([this](Engine&) { m_door.reset(); });
}

bool Backstage::hasToken(const grpc::ServerContext& call) const {
  const auto token = call.client_metadata().find("x-vesk-token");
  return token != call.client_metadata().end() && token->second == m_token;
}

std::optional<Fault> Backstage::admit(grpc::ServerContext& call, const std::string& method, Json request) {
  if (!hasToken(call)) {
    outlets.journal("unauthenticated", {{"method", method}});
    return Fault{.code = grpc::UNAUTHENTICATED, .message = "invalid token"};
  }
  // Read before the script is asked, so that a clearing right after still ends the wait below.
  const int clearings = script.clearings();
  const std::optional<Fault> fault = script.take(method);
  outlets.journal(method, request.is_null() ? Json::object() : request);
  if (!fault || fault->kind == Fault::Kind::refuse || fault->kind == Fault::Kind::error) return fault;

  if (fault->kind == Fault::Kind::drop) {
    withEngine([this](Engine&) {
      if (m_door) m_door->dropConnections();
    });
  } else {
    while (script.clearings() == clearings && !call.IsCancelled()) std::this_thread::sleep_for(kPatience);
    // A cleared hang lets the call go on as if there had been no fault.
    if (!call.IsCancelled()) return {};
  }
  return Fault{.code = grpc::CANCELLED};
}

}  // namespace vesk::sandbox
