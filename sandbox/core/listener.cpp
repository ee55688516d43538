/*
 * Accepts connections on one address and port and passes each to a callback. Accepted sockets stay
 * children of the server, so its child list serves as the list of connections. A closed socket
 * remains there for the linger time, which is why the count goes by the socket's state.
 */
#include "sandbox/core/listener.h"

#include "sandbox/core/common.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace vesk::sandbox {
namespace {

// Time for what a client sent last to reach the other side.
constexpr std::chrono::milliseconds kLinger{500};

}  // namespace

Listener::Listener(const QHostAddress& address, int port, std::function<void(QTcpSocket*)> serve) {
  m_server.setProxy(QNetworkProxy::NoProxy);
  // Port 0 would let the system pick a free port, so it is refused like any other number out of
  // range.
  if (port < 1 || port > 65535 || !m_server.listen(address, port)) {
    throw Refusal(QString("listen tcp %1:%2: %3")
                      .arg(address.toString())
                      .arg(port)
                      .arg(m_server.errorString())
                      .toStdString());
  }
  QObject::connect(&m_server, &QTcpServer::newConnection, [this, serve] {
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
      QObject::connect(client, &QTcpSocket::disconnected, client,
                       [client] { QTimer::singleShot(kLinger, client, &QObject::deleteLater); });
      serve(client);
    }
  });
}

Listener::~Listener() {
  m_server.close();
  dropConnections();
}

int Listener::connectionCount() const {
  return std::ranges::count(connections(), QAbstractSocket::ConnectedState, &QTcpSocket::state);
}

void Listener::dropConnections() {
  // Reaches sockets nested below the clients too. Deleting a connected socket emits signals, and
  // their handlers could touch sockets that are already half gone, so all are silenced before the
  // first is deleted.
  for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) socket->blockSignals(true);
  qDeleteAll(connections());
}

QList<QTcpSocket*> Listener::connections() const {
  return m_server.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly);
}

}  // namespace vesk::sandbox
