#include "core/network/socket_probes.h"

#include <QNetworkProxy>
#include <QSslSocket>

namespace vesk {
namespace {

// True when the socket signals `reached` after `begin`, before it fails or the limit passes.
template <class Socket, class Signal>
Task<bool> step(Clock& clock, Socket* socket, Signal reached, std::function<void()> begin, Duration limit) {
  const Completer<bool> outcome;
  const QObject listening;
  QObject::connect(socket, reached, &listening, [outcome] { outcome.complete(true); });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, &listening,
                   [outcome] { outcome.complete(false); });
  clock.schedule(&listening, limit, [outcome] { outcome.complete(false); });
  begin();
  co_return co_await outcome.task();
}

Task<bool> connectDirectly(Clock& clock, QTcpSocket* socket, const QString& host, int port, Duration limit) {
  if (port < 1 || port > 65535) return readyTask(false);
  socket->setProxy(QNetworkProxy::NoProxy);
  return step(clock, socket, &QTcpSocket::connected, [=] { socket->connectToHost(host, port); }, limit);
}

}  // namespace

Task<bool> acceptsConnection(Clock& clock, QString host, int port, Duration limit) {
  QTcpSocket socket;
  co_return co_await connectDirectly(clock, &socket, host, port, limit);
}

Task<bool> completesHandshake(Clock& clock, QString host, int port, QString serverName, Duration limit) {
  QSslSocket socket;
  if (!co_await connectDirectly(clock, &socket, host, port, limit)) co_return false;
  socket.setPeerVerifyMode(QSslSocket::VerifyNone);
  socket.setPeerVerifyName(serverName);
  co_return co_await step(
      clock, &socket, &QSslSocket::encrypted, [&] { socket.startClientEncryption(); }, limit);
}

}  // namespace vesk
