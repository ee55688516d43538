// A sandbox node: a microsocks process on a loopback address of its own. Its outgoing connections leave from
// that address too, so a server can tell which node a request came through.
#pragma once

#include <QString>
#include <functional>

namespace vesk::sandbox {

// A port that nobody listens on now, and that the system does not hand to other sockets.
int freePort();

class SocksNode {
public:
  // Listens when the constructor returns. Throws std::runtime_error when it cannot.
  explicit SocksNode(QString address, int port = freePort());
  ~SocksNode();

  const QString& address() const { return m_address; }
  int port() const { return m_port; }

  // A share link to the node. The sandbox core speaks SOCKS5 to it whatever the scheme says.
  QString link(const QString& name, const QString& query = {}) const;

  void start();
  void kill();

private:
  bool isListening() const;
  bool waitUntilListening(bool wanted) const;

  const QString m_address;
  const int m_port;
  std::function<void()> m_end;  // Empty while the node is down.
};

}  // namespace vesk::sandbox
