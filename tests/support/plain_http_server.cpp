#include "support/plain_http_server.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

namespace vesk {
namespace {

void pump(QTcpSocket* from, QTcpSocket* to) {
  QObject::connect(from, &QTcpSocket::readyRead, to, [=] { to->write(from->readAll()); });
  QObject::connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost,
                   Qt::QueuedConnection);
}

void tunnel(QTcpSocket* client, const QUrl& target) {
  auto* upstream = new QTcpSocket(client);
  upstream->setProxy(QNetworkProxy::NoProxy);
  upstream->connectToHost(target.host(), target.port());
  pump(client, upstream);
  pump(upstream, client);
  client->write("HTTP/1.1 200 OK\r\n\r\n");
}

}  // namespace

PlainHttpServer::PlainHttpServer() {
  m_server.setProxy(QNetworkProxy::NoProxy);
  m_server.listen(QHostAddress::LocalHost);
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    QTcpSocket* socket = m_server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { serve(socket); });
  });
}

QByteArray PlainHttpServer::answer(int status, const QByteArray& body, const QByteArray& headers) {
  return "HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void PlainHttpServer::serve(QTcpSocket* socket) {
  if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
  socket->disconnect(&m_server);
  requests.append(socket->readAll().toLower());
  connections.append(socket);
  if (answers.isEmpty()) return tunnel(socket, QUrl("//" + requests.last().split(' ').value(1)));

  socket->write(answers.size() > 1 ? answers.takeFirst() : answers.first());
  if (!staysOpen) socket->disconnectFromHost();
}

}  // namespace vesk
