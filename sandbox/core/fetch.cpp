/*
 * Sends one request through a node's tunnel and hands the parsed answer, or an error text, to a
 * callback. The tunnel's failure, the time limit, a socket error and the closing of the connection
 * all lead to one finish step, which lets only the first of them through. The answer is read in
 * one piece at the disconnect, so the request asks the server to close. Socket and handlers hang
 * on the owner, so nothing is reported after it has gone.
 */
#include "sandbox/core/fetch.h"

#include "sandbox/core/tunnel.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace vesk::sandbox {
namespace {

// HTTP/1.0, so that the answer is not chunked and ends with the connection.
std::string wireForm(const kcore::RecoveryRequest& request, const QUrl& url) {
  // A URL without a path would leave the request line without its slash, so the next statement
  // adds one: a target of "?x=1" goes out as "/?x=1".
  const std::string path =
      url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment).toStdString();
  std::string text = request.method() + (path.starts_with('/') ? " " : " /") + path + " HTTP/1.0\r\n" +
                     "Host: " + url.authority(QUrl::FullyEncoded).toStdString() +
                     "\r\nConnection: close\r\n" +
                     "Content-Length: " + std::to_string(request.body().size()) + "\r\n";
  for (const auto& [name, value] : request.headers()) text += name + ": " + value + "\r\n";
  return text + "\r\n" + request.body();
}

Fetched parseResponse(const QByteArray& bytes) {
  const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
  if (!bytes.startsWith("HTTP/1.") || headEnd < 0)
    return tl::unexpected<std::string>("malformed HTTP response");
  QStringList lines = QString::fromLatin1(bytes.first(headEnd)).split("\r\n");

  kcore::RecoveryResponse response;
  // Taking the status line out leaves only headers for the loop. "HTTP/1.1 204 No Content" gives
  // 204, and a code that is not a number gives 0.
  response.set_status_code(lines.takeFirst().section(' ', 1, 1).toUInt());
  response.set_body(bytes.sliced(headEnd + 4).toStdString());
  for (const QString& line : lines) {
    const QString name = line.section(':', 0, 0).toLower();
    const QString value = line.section(':', 1).trimmed();
    // A body shorter than announced means that the connection broke off early: 10 announced and 4
    // received is an error. A longer body passes, and without this header a cut is not noticed.
    if (name == "content-length" && value.toULongLong() > response.body().size()) {
      return tl::unexpected<std::string>("unexpected EOF");
    }
    (*response.mutable_headers())[name.toStdString()] = value.toStdString();
  }
  return response;
}

void encrypt(QSslSocket& socket, const QString& host) {
  QSslConfiguration tls = socket.sslConfiguration();
  tls.addCaCertificates(QSslCertificate::fromData(qgetenv("VESK_SANDBOX_CA")));
  socket.setSslConfiguration(tls);
  // The socket is connected to the node, so the certificate has to be checked against the target's
  // name instead.
  socket.setPeerVerifyName(host);
  socket.startClientEncryption();
}

// The sandbox has no DNS, so a test says where a named origin lies: VESK_SANDBOX_ALIAS is "NAMED REAL".
QUrl resolved(QString url) {
  const QStringList alias = qEnvironmentVariable("VESK_SANDBOX_ALIAS").split(' ');
  return alias.size() == 2 && url.startsWith(alias[0] + '/') ? url.replace(0, alias[0].size(), alias[1])
                                                             : url;
}

}  // namespace

void fetchThrough(const Node& node, const kcore::RecoveryRequest& request, QObject* owner,
                  std::function<void(const Fetched&)> done) {
  const QUrl url = resolved(qt(request.url()));
  const bool secure = url.scheme() == "https";
  QTcpSocket* const socket = secure ? new QSslSocket(owner) : new QTcpSocket(owner);
  // Each handler holds its own copy of this lambda, so the flag, false at first, is shared through
  // a pointer. The socket is deleted later because this may run inside one of its own signals.
  const auto finish = [=, finished = std::make_shared<bool>()](const Fetched& result) {
    if (std::exchange(*finished, true)) return;
    socket->deleteLater();
    done(result);
  };

  const std::chrono::milliseconds limit(request.timeout_ms());
  // Runs from before the tunnel is opened, so that the answer gets only what is left: of 5000 ms,
  // a tunnel that took 1200 leaves 3800.
  const QDeadlineTimer deadline(limit);
  const auto exchange = [=](const std::string& failure) {
    if (!failure.empty()) return finish(tl::unexpected(failure));
    QTimer::singleShot(deadline.remainingTime(), socket,
                       [=] { finish(tl::unexpected<std::string>("no answer in time")); });
    // A close by the server is the normal end of an answer, so it is left to the disconnect
    // handler.
    QObject::connect(socket, &QTcpSocket::errorOccurred, owner, [=](QAbstractSocket::SocketError error) {
      if (error != QAbstractSocket::RemoteHostClosedError)
        finish(tl::unexpected(socket->errorString().toStdString()));
    });
    QObject::connect(socket, &QTcpSocket::disconnected, owner,
                     [=] { finish(parseResponse(socket->readAll())); });
    if (secure) encrypt(*static_cast<QSslSocket*>(socket), url.host());
    // Must follow encrypt(): from then on the socket holds written bytes back until the handshake
    // is done, whereas earlier they would go out in plain text.
    socket->write(QByteArray::fromStdString(wireForm(request, url)));
  };
  openTunnel(socket, node, url.host(QUrl::FullyEncoded), url.port(secure ? 443 : 80), limit, exchange);
}

}  // namespace vesk::sandbox
