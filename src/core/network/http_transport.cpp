#include "core/network/http_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "base/timer.h"
#include "base/uri.h"
#include "core/deployment/deployment.h"
#include "core/model/http_error.h"

namespace vesk {
namespace {

using Kind = HttpClientError::Kind;

QSslConfiguration tlsConfiguration(const QString& extraCa) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!extraCa.isEmpty()) {
    tls.setCaCertificates(QSslCertificate::fromData(extraCa.toLatin1()) +
                          QSslConfiguration::systemCaCertificates());
  }
  return tls;
}

QNetworkRequest toNetworkRequest(const HttpRequest& request, const QSslConfiguration& tls) {
  QNetworkRequest converted(request.url);
  converted.setSslConfiguration(tls);
  converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  converted.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  converted.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  for (const auto& [name, value] : request.headers) converted.setRawHeader(name.toLatin1(), value.toUtf8());
  return converted;
}

// Qt reports a 4xx or 5xx status as an error too, with a code above those of the connection.
bool isConnectionError(QNetworkReply::NetworkError error, int status) {
  return error != QNetworkReply::NoError && (status < 400 || error < QNetworkReply::ContentAccessDenied);
}

// When a connection drops, Qt sends the request again if it can rewind the body. An order must not be placed
// twice.
class OneWayBody : public QIODevice {
public:
  explicit OneWayBody(QByteArray bytes) : m_bytes(std::move(bytes)) {
    QIODevice::open(ReadOnly | Unbuffered);
  }

  qint64 size() const override { return m_bytes.size(); }
  bool reset() override { return false; }

protected:
  qint64 readData(char* data, qint64 limit) override {
    const QByteArray piece = m_bytes.mid(pos(), limit);
    std::ranges::copy(piece, data);
    return piece.size();
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  QByteArray m_bytes;
};

// Destroying it closes the connection.
class Exchange : public Owner {
public:
  Exchange(HttpRequest request, const QSslConfiguration& tls, Clock& clock)
      : m_request(std::move(request)), m_silence(this, clock) {
    if (m_request.timeout) clock.schedule(this, *m_request.timeout, [this] { timeOut(*m_request.timeout); });
    if (const auto limit = m_request.connectLimit)
      clock.schedule(m_connecting, *limit, [this, limit] { timeOut(*limit); });
    m_request.cancelToken.onCancel(this, [this] { failWith(Kind::cancel, "The request was cancelled"); });
    noteActivity();
    start(toNetworkRequest(m_request, tls));
  }
  ~Exchange() { m_reply->disconnect(m_reply); }

  Task<HttpResponse> outcome() const { return m_outcome.task(); }

private:
  void start(const QNetworkRequest& request) {
    const auto port = m_request.proxyPort;
    m_network.setProxy(port ? QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", *port)
                            : QNetworkProxy::NoProxy);
    if (m_request.method == "HEAD") {
      m_reply = m_network.head(request);
    } else if (m_request.method == "GET") {
      m_reply = m_network.get(request);
    } else {
      QIODevice* body = m_request.bodyStream ? m_request.bodyStream.get() : &m_body;
      m_reply = m_network.sendCustomRequest(request, m_request.method.toLatin1(), body);
    }
    QObject::connect(m_reply, &QNetworkReply::requestSent, m_reply, [this] { m_connecting.endLife(); });
    QObject::connect(m_reply, &QNetworkReply::sslErrors, m_reply, [this] { m_badCertificate = true; });
    QObject::connect(m_reply, &QNetworkReply::uploadProgress, m_reply, [this] { noteActivity(); });
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { readHead(); });
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { readBody(); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { finish(); });
  }

  void noteActivity() {
    if (const auto limit = m_request.silenceLimit)
      m_silence.start(*limit, [this, limit] { timeOut(*limit); });
  }

  void readHead() {
    noteActivity();
    m_response.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : m_reply->rawHeaderPairs()) {
      m_response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    }
  }

  void readBody() {
    if (m_outcome.isCompleted() || m_reply->bytesAvailable() == 0) return;
    noteActivity();
    const QByteArray piece = m_reply->readAll();
    if (!m_request.sink || !m_response.isSuccess()) {
      m_response.body += piece;
    } else if (const auto taken = attempt([&] { m_request.sink(m_response, piece); }); !taken) {
      m_outcome.completeError(taken.error());
    }
  }

  void finish() {
    readHead();
    readBody();
    if (m_response.status != 0 && !isConnectionError(m_reply->error(), m_response.status)) {
      return m_outcome.complete(std::move(m_response));
    }
    failWith(m_badCertificate ? Kind::badCertificate : Kind::connectionError,
             cutUrlsToOrigins(m_reply->errorString()));
  }

  void timeOut(Duration limit) {
    failWith(m_response.status == 0 ? Kind::connectionTimeout : Kind::receiveTimeout,
             concat("Timed out after ", inMilliseconds(limit), " ms"));
  }

  void failWith(Kind kind, const QString& reason) {
    m_outcome.completeError(
        std::make_exception_ptr(HttpClientError(kind, concat(reason, " (", originOf(m_request.url), ")"))));
  }

  HttpRequest m_request;
  HttpResponse m_response;
  Completer<HttpResponse> m_outcome;
  Timer m_silence;
  Owner m_connecting{this};
  OneWayBody m_body{m_request.body.value_or(QByteArray())};
  QNetworkAccessManager m_network;
  QNetworkReply* m_reply = nullptr;  // A child of m_network.
  bool m_badCertificate = false;
};

}  // namespace

HttpTransport::HttpTransport(Container& container)
    : m_clock(container.get(clockProvider)),
      m_tls(m_certificates.run(
          [extraCa = container.get(deploymentProvider).extraCa] { return tlsConfiguration(extraCa); })) {}

Task<HttpResponse> HttpTransport::send(HttpRequest request) {
  // Qt would also open "file:" and "qrc:" addresses.
  const bool isWeb = request.url.scheme() == "https" || request.url.scheme() == "http";
  if (!isWeb || !request.url.isValid() || request.url.host().isEmpty())
    throw ArgumentError("Not an HTTP address");
  if (request.cancelToken.isCancelled()) throw HttpClientError(Kind::cancel, "The request was cancelled");

  const Exchange exchange(std::move(request), co_await m_tls, m_clock);
  co_return co_await exchange.outcome();
}

}  // namespace vesk
