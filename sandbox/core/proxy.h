// The mixed inbound: serves an HTTP or SOCKS5 client through a node, which is always reached by SOCKS5.
// When the node fails, so does the connection. There is no direct road.
#pragma once

#include "sandbox/core/config.h"

#include <QTcpSocket>
#include <functional>

namespace vesk::sandbox {

struct Route {
  Node node;
  std::function<void(qint64 up, qint64 down)> count;
};

// Chooses the route for a target given as "host:port".
using Router = std::function<Route(const QString& target)>;

void serveProxyClient(QTcpSocket* client, const Router& router);

}  // namespace vesk::sandbox
