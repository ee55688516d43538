#include "sandbox/nodes/socks_node.h"

#include "sandbox/nodes/node_process.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <QUrl>
#include <list>

namespace vesk::sandbox {

int freePort() {
  // Holding the UDP port of the same number keeps other processes from picking it before it is in use.
  static auto* const claims = new std::list<QUdpSocket>;
  QUdpSocket& claim = claims->emplace_back();
  claim.setProxy(QNetworkProxy::NoProxy);
  while (true) {
    const int port = QRandomGenerator::global()->bounded(20000, 32000);  // Below the ephemeral range.
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    if (probe.listen(QHostAddress::LocalHost, port) &&
        claim.bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress)) {
      return port;
    }
  }
}

SocksNode::SocksNode(QString address, int port) : m_address(std::move(address)), m_port(port) {
  start();
}

SocksNode::~SocksNode() {
  kill();
}

QString SocksNode::link(const QString& name, const QString& query) const {
  return "vless://00000000-0000-4000-8000-000000000000@" + m_address + ":" + QString::number(m_port) +
         (query.isEmpty() ? "" : "?" + query) + "#" + QUrl::toPercentEncoding(name);
}

void SocksNode::start() {
  if (!m_end) m_end = startNodeProcess({"-i", m_address, "-p", QString::number(m_port), "-b", m_address});
  if (!waitUntilListening(true))
    throw std::runtime_error("microsocks did not start on " + m_address.toStdString());
}

void SocksNode::kill() {
  if (!m_end) return;
  std::exchange(m_end, nullptr)();
  waitUntilListening(false);
}

bool SocksNode::waitUntilListening(bool wanted) const {
  const QDeadlineTimer deadline(std::chrono::seconds(30));
  while (isListening() != wanted && !deadline.hasExpired()) QThread::msleep(5);
  return !deadline.hasExpired();
}

bool SocksNode::isListening() const {
  QTcpSocket socket;
  socket.setProxy(QNetworkProxy::NoProxy);
  socket.connectToHost(m_address, m_port);
  return socket.waitForConnected();
}

}  // namespace vesk::sandbox
