/*
 * Serves a client whose first byte tells SOCKS5 from HTTP. Both branches boil the opening down to
 * a Request, which holds the target and the bytes due to each side. open() then asks the router
 * for a route, opens the tunnel and joins the two sockets. A failure before that is answered in
 * the client's own protocol, and the connection is closed.
 */
#include "sandbox/core/proxy.h"

#include "sandbox/core/sockets.h"
#include "sandbox/core/tunnel.h"

#include <QHostAddress>
#include <QUrl>
#include <QtEndian>

namespace vesk::sandbox {
namespace {

constexpr std::chrono::seconds kDialLimit{15};
constexpr qsizetype kLongestHead = 64 * 1024;

// What a client asked for, and what to tell either side.
struct Request {
  QString host;
  int port = 0;
  // Empty for a plain HTTP request, where the server's own response is the answer.
  QByteArray onSuccess;
  QByteArray onFailure;
  // Filled only for a plain HTTP request, whose head was already read from the client and must be
  // passed on.
  QByteArray firstBytes;
};

void refuse(QTcpSocket* client, const QByteArray& answer) {
  // The client may have closed while the tunnel was being opened, and its socket then lingers
  // unconnected.
  if (client->state() != QAbstractSocket::ConnectedState) return;
  client->write(answer);
  // Closes only after the answer written above has been sent.
  client->disconnectFromHost();
}

void open(QTcpSocket* client, const Router& router, const Request& request) {
  const Route route = router(request.host + ":" + QString::number(request.port));
  // As a child of the client's socket, the upstream is deleted together with it.
  auto* upstream = new QTcpSocket(client);
  openTunnel(upstream, route.node, request.host, request.port, kDialLimit, [=](const std::string& failure) {
    if (!failure.empty()) return refuse(client, request.onFailure);
    // Goes out before the sockets are joined, so that no byte from the target can precede it.
    client->write(request.onSuccess);
    // These bytes are written here and not relayed from the client, so they are counted here.
    route.count(upstream->write(request.firstBytes), 0);
    splice(client, upstream, route.count);
  });
}

QString socksHost(const QByteArray& request) {
  // Byte 3 is the address type and the address starts at byte 4. For a name, byte 4 is its length:
  // 11 there means that the name is in bytes 5 to 15. Reading it as unsigned keeps lengths above
  // 127 from turning negative.
  const auto* address = reinterpret_cast<const quint8*>(request.constData()) + 4;
  if (request[3] == 1) return QHostAddress(qFromBigEndian<quint32>(address)).toString();
  if (request[3] == 4) return QHostAddress(address).toString();
  return QString::fromUtf8(request.mid(5, *address));
}

void serveSocks(QTcpSocket* client, const Router& router) {
  const auto reply = [](char code) {
    return QByteArray("\5") + code + QByteArray::fromHex("0001000000000000");
  };
  // Chooses "no authentication" whatever the client offered. It waits for this before it sends its
  // request.
  client->write(QByteArray::fromHex("0500"));
  readMessage(client, socksMessageSize, [=](const QByteArray& request) {
    if (request[1] != 1) return refuse(client, reply(7));  // Only CONNECT.
    // The port is the last two bytes, high byte first: 01 BB is 443.
    const int port = qFromBigEndian<quint16>(request.last(2).constData());
    open(client, router, {socksHost(request), port, reply(0), reply(1)});
  });
}

// The request as its server wants it. The next one may be for another server, so the connection ends with it.
QByteArray originRequest(const QByteArray& method, const QUrl& url, const QByteArrayList& headers) {
  const QByteArray path = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
  QByteArray head = method + (path.startsWith('/') ? " " : " /") + path + " HTTP/1.1\r\n";
  for (const QByteArray& header : headers) {
    const QByteArray lower = header.toLower();
    // Drops what was meant for this proxy, and the client's "Connection" line, which would
    // contradict the one added at the end. Trimming removes the "\r" left by the split at "\n".
    if (!lower.startsWith("proxy-") && !lower.startsWith("connection:")) head += header.trimmed() + "\r\n";
  }
  return head + "Connection: close\r\n\r\n";
}

void serveHttp(QTcpSocket* client, const Router& router, const QByteArray& head) {
  const auto error = [](const QByteArray& status) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  };
  QByteArrayList lines = head.trimmed().split('\n');
  const QByteArrayList words = lines.takeFirst().split(' ');
  const bool isConnect = words.first() == "CONNECT";
  const QUrl url = QUrl::fromEncoded((isConnect ? "http://" : "") + words.value(1));
  if (url.scheme() != "http" || url.host().isEmpty()) return refuse(client, error("400 Bad Request"));

  Request request{
      .host = url.host(QUrl::FullyEncoded), .port = url.port(80), .onFailure = error("502 Bad Gateway")};
  if (isConnect) {
    request.onSuccess = "HTTP/1.1 200 Connection established\r\n\r\n";
  } else {
    request.firstBytes = originRequest(words.first(), url, lines);
  }
  open(client, router, request);
}

// Tells how long the opening is, judging by the bytes at hand. Two are needed to know the
// protocol; a SOCKS5 greeting of 05 02 is 4 bytes long, as the second byte counts the methods that
// follow. An HTTP head ends with its blank line, and until that is seen the upper limit stands in
// for its size.
qsizetype openingSize(const QByteArray& bytes) {
  if (bytes.size() < 2) return 2;
  if (bytes[0] == 5) return 2 + quint8(bytes[1]);
  const qsizetype end = bytes.indexOf("\r\n\r\n");
  return end < 0 ? kLongestHead : end + 4;
}

}  // namespace

void serveProxyClient(QTcpSocket* client, const Router& router) {
  readMessage(client, openingSize, [=](const QByteArray& opening) {
    opening[0] == 5 ? serveSocks(client, router) : serveHttp(client, router, opening);
  });
}

}  // namespace vesk::sandbox
