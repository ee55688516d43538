#include "sandbox/core/fetch.h"

#include "sandbox/core/sockets.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace vesk::sandbox {
namespace {

QNetworkRequest networkRequest(const kcore::RecoveryRequest& request) {
  QNetworkRequest result{QUrl(qt(request.url()))};
  result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  for (const auto& [name, value] : request.headers()) {
    result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  if (const QString authority = qEnvironmentVariable("VESK_SANDBOX_CA"); !authority.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(authority);
    result.setSslConfiguration(tls);
  }
  return result;
}

// In the words by which clients tell a blocked node from a dead one.
std::string failureText(const Node& node, const QNetworkReply& reply) {
  const std::string dialing = "dial tcp " + node.host + ":" + std::to_string(node.port) + ": ";
  const QString reason = reply.errorString();  // Qt's error code says nothing about a SOCKS5 proxy.
  if (reply.error() == QNetworkReply::OperationCanceledError) return dialing + "i/o timeout";
  if (reason.contains("proxy refused")) return dialing + "connect: connection refused";
  if (reason.contains("proxy closed")) return dialing + "connection reset by peer";
  return reason.toStdString();
}

Fetched resultOf(const Node& node, QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool cutOff =
      reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
  if (status == 0 || cutOff) return tl::unexpected(failureText(node, reply));

  kcore::RecoveryResponse response;
  response.set_status_code(status);
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    (*response.mutable_headers())[name.toLower().toStdString()] = QString::fromLatin1(value).toStdString();
  }
  response.set_body(reply.readAll().toStdString());
  return response;
}

}  // namespace

void fetchThrough(const Node& node, const kcore::RecoveryRequest& request, QObject* owner,
                  std::function<void(const Fetched&)> done) {
  const QUrl url(qt(request.url()));
  if (!url.scheme().startsWith("http") || isPlaceholder(url.host()) || isPlaceholder(qt(node.host))) {
    QTimer::singleShot(0, owner, [done] { done(tl::unexpected<std::string>("no such host")); });
    return;
  }

  auto* network = new QNetworkAccessManager(owner);
  network->setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, qt(node.host), node.port));
  QNetworkReply* reply =
      network->sendCustomRequest(networkRequest(request), QByteArray::fromStdString(request.method()),
                                 QByteArray::fromStdString(request.body()));
  QTimer::singleShot(std::chrono::milliseconds(request.timeout_ms()), reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, owner, [=] {
    network->deleteLater();
    done(resultOf(node, *reply));
  });
}

}  // namespace vesk::sandbox
