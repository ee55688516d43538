#include "support/witness.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include "support/waiting.h"

namespace vesk {

Witness::Witness() {
  m_server.setProxy(QNetworkProxy::NoProxy);
  if (!m_server.listen(QHostAddress::LocalHost)) throw StateError(m_server.errorString());
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
        requests.append(socket->readAll());
        const QByteArray body = socket->peerAddress().toString().toUtf8() + padding;
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
      });
    }
  });
}

QString Witness::url() const {
  return QString("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

QString getThroughProxy(int proxyPort, const QString& url) {
  QTcpSocket socket;
  socket.setProxy(QNetworkProxy::NoProxy);
  socket.connectToHost(QHostAddress::LocalHost, proxyPort);
  socket.write("GET " + url.toUtf8() + " HTTP/1.1\r\nHost: " + QUrl(url).authority().toUtf8() + "\r\n\r\n");
  if (!eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; })) return {};
  return QString::fromUtf8(socket.readAll()).section("\r\n\r\n", 1);
}

}  // namespace vesk
