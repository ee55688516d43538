// A TCP server that owns its connections: each goes when it closes, and all go with the listener.
#pragma once

#include <QTcpServer>
#include <functional>

namespace vesk::sandbox {

class Listener {
public:
  // Throws Refusal when the address cannot be had.
  Listener(const QHostAddress& address, int port, std::function<void(QTcpSocket*)> serve);
  ~Listener();

  int connectionCount() const;

  // Cuts every connection without a goodbye, and goes on listening.
  void dropConnections();

private:
  QList<QTcpSocket*> connections() const;

  QTcpServer m_server;
};

}  // namespace vesk::sandbox
