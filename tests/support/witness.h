// A web server on the test's own thread that answers every request with the address it came from.
#pragma once

#include <QTcpServer>

namespace vesk {

class Witness {
public:
  Witness();

  QString url() const;
  QByteArrayList requests;  // Each with its head and what of its body came along.
  QByteArray padding;       // Follows the address in every answer.

private:
  QTcpServer m_server;
};

// The body that a GET through an HTTP proxy on a loopback port gives; empty when it fails.
QString getThroughProxy(int proxyPort, const QString& url);

}  // namespace vesk
