// A plain HTTP server on the test's own thread, which also serves as an HTTP proxy. It answers with the bytes
// that it is given, so it can break the protocol in any way.
#pragma once

#include <QTcpServer>

namespace vesk {

class PlainHttpServer {
public:
  PlainHttpServer();

  int port() const { return m_server.serverPort(); }
  QString url(const QString& path = "/") const {
    return QString("http://127.0.0.1:%1%2").arg(port()).arg(path);
  }

  static QByteArray answer(int status, const QByteArray& body = {}, const QByteArray& headers = {});

  // Used up in order; the last one stays. Without any, CONNECT opens a tunnel.
  QByteArrayList answers;
  bool staysOpen = false;
  // The head of each request, in lower case.
  QByteArrayList requests;
  QList<QTcpSocket*> connections;

private:
  void serve(QTcpSocket* socket);

  QTcpServer m_server;
};

}  // namespace vesk
