#include "sandbox/core/sockets.h"

#include <memory>

namespace vesk::sandbox {
namespace {

constexpr qint64 kWindow = 256 * 1024;

// Reads no faster than the other side writes, except for the rest of a side that has closed.
void pump(QTcpSocket* from, QTcpSocket* to, const std::function<void(qint64)>& count) {
  const auto copy = [=] {
    const bool closed = from->state() == QAbstractSocket::UnconnectedState;
    if (to->state() != QAbstractSocket::ConnectedState || (!closed && to->bytesToWrite() > kWindow)) return;
    if (from->bytesAvailable() > 0) count(to->write(from->readAll()));
    if (closed) to->disconnectFromHost();
  };
  from->setReadBufferSize(kWindow);
  QObject::connect(from, &QTcpSocket::readyRead, to, copy);
  QObject::connect(from, &QTcpSocket::disconnected, to, copy, Qt::QueuedConnection);
  QObject::connect(to, &QTcpSocket::bytesWritten, from, copy);
  copy();
}

}  // namespace

void readMessage(QTcpSocket* socket, MessageSize sizeOf, std::function<void(const QByteArray&)> then) {
  const auto connection = std::make_shared<QMetaObject::Connection>();
  const auto check = [=] {
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const qsizetype size = sizeOf(bytes);
    if (size > bytes.size()) return;
    QObject::disconnect(*connection);
    then(socket->read(size));
  };
  *connection = QObject::connect(socket, &QTcpSocket::readyRead, socket, check);
  check();
}

qsizetype socksMessageSize(const QByteArray& bytes) {
  if (bytes.size() < 5) return 5;
  const int addressSize = bytes[3] == 1 ? 4 : bytes[3] == 4 ? 16 : 1 + quint8(bytes[4]);
  return 4 + addressSize + 2;
}

void splice(QTcpSocket* client, QTcpSocket* upstream, std::function<void(qint64, qint64)> count) {
  if (!count) count = [](qint64, qint64) {};
  pump(client, upstream, [count](qint64 size) { count(size, 0); });
  pump(upstream, client, [count](qint64 size) { count(0, size); });
}

bool isPlaceholder(const QString& host) {
  return host == "0.0.0.0" || host.endsWith(".example");
}

}  // namespace vesk::sandbox
