// A connection through a node, which is always reached by SOCKS5.
#pragma once

#include "sandbox/core/config.h"

#include <QTcpSocket>
#include <functional>

namespace vesk::sandbox {

// Connects a fresh socket to `host` through the node. Calls `done` once and later, unless the socket goes
// first: with an empty text, or with the failure in the words by which clients tell a blocked node from a
// dead one.
void openTunnel(QTcpSocket* socket, const Node& node, const QString& host, int port,
                std::chrono::milliseconds limit, std::function<void(const std::string& failure)> done);

}  // namespace vesk::sandbox
