// The few things the sandbox core does with TCP sockets.
#pragma once

#include <QTcpSocket>
#include <functional>

namespace vesk::sandbox {

// How long the next message is, judging by the bytes so far. More than their size means "not complete yet".
using MessageSize = std::function<qsizetype(const QByteArray&)>;

// Hands on the next message as soon as all of it has arrived.
void readMessage(QTcpSocket* socket, MessageSize sizeOf, std::function<void(const QByteArray&)> then);

// The size of a SOCKS5 request or reply.
qsizetype socksMessageSize(const QByteArray& bytes);

// Copies in both directions until either side closes. `count` hears of the bytes sent up and down.
void splice(QTcpSocket* client, QTcpSocket* upstream, std::function<void(qint64 up, qint64 down)> count = {});

// Names that are reserved for documentation, and the address of entries that only carry information.
// They fail at once, so that no lookup leaves the machine for them.
bool isPlaceholder(const QString& host);

}  // namespace vesk::sandbox
