#include "sandbox/core/tunnel.h"

#include "sandbox/core/sockets.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

namespace vesk::sandbox {
namespace {

std::string reasonOf(const QTcpSocket& socket) {
  switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError: return "connect: connection refused";
    case QAbstractSocket::RemoteHostClosedError: return "connection reset by peer";
    default: return socket.errorString().toStdString();
  }
}

}  // namespace

void openTunnel(QTcpSocket* socket, const Node& node, const QString& host, int port,
                std::chrono::milliseconds limit, std::function<void(const std::string&)> done) {
  const QPointer handshake = new QTimer(socket);
  const auto finish = [=](const std::string& reason) {
    if (!handshake || !handshake->isActive()) return;
    handshake->stop();
    handshake->deleteLater();
    done(reason.empty() ? "" : "dial tcp " + node.host + ":" + std::to_string(node.port) + ": " + reason);
  };
  QObject::connect(handshake, &QTimer::timeout, [=] { finish("i/o timeout"); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, handshake, [=] { finish(reasonOf(*socket)); });
  QObject::connect(socket, &QTcpSocket::connected, handshake,
                   [=] { socket->write(QByteArray::fromHex("050100")); });
  handshake->start(limit);

  const QByteArray name = host.toUtf8();
  const auto onGreeting = [=](const QByteArray& greeting) {
    if (greeting != QByteArray::fromHex("0500")) return finish("not a SOCKS5 node");
    socket->write(QByteArray::fromHex("05010003") + char(name.size()) + name + char(port >> 8) + char(port));
    readMessage(socket, socksMessageSize, [=](const QByteArray& reply) {
      finish(reply[1] == 0 ? "" : "the node cannot reach the target");
    });
  };
  readMessage(socket, [](const QByteArray&) { return 2; }, onGreeting);

  socket->setProxy(QNetworkProxy::NoProxy);
  QTimer::singleShot(0, socket, [=] {
    const bool hopeless =
        isPlaceholder(qt(node.host)) || isPlaceholder(host) || name.isEmpty() || name.size() > 255;
    hopeless ? finish("no such host") : socket->connectToHost(qt(node.host), node.port);
  });
}

}  // namespace vesk::sandbox
