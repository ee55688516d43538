#include "core/http_client/routed_http_client.h"

#include <QDir>
#include <QSaveFile>

#include "base/files.h"
#include "base/uri.h"
#include "core/app_info/app_info.h"
#include "core/logger/logger.h"
#include "core/model/http_error.h"
#include "core/network/http_transport.h"
#include "core/network/socket_probes.h"

namespace vesk {
namespace {

using Kind = HttpClientError::Kind;

constexpr Logger loggy{"RoutedHttpClient"};
constexpr Duration kProxyAttemptLimit = 6s;
constexpr Duration kDirectAttemptLimit = 8s;
constexpr std::array kRetryDelays{1s, 2s, 3s};
constexpr int kMaxRedirects = 5;

bool isOneOf(std::optional<int> status, std::initializer_list<int> statuses) {
  return status && std::ranges::count(statuses, *status) > 0;
}

bool isWorthRetrying(const HttpClientError& error) {
  if (error.kind() != Kind::badResponse) return error.kind() != Kind::cancel;
  return isOneOf(error.status(),
                 {408, 429, 440, 460, 499, 500, 502, 503, 504, 520, 521, 522, 523, 524, 525, 527, 598, 599});
}

// A server that refuses the user would refuse a direct connection too.
bool endsDownload(const HttpClientError& error) {
  return error.kind() == Kind::cancel || isOneOf(error.status(), {401, 403, 429});
}

bool holdsNoSubscription(const QString& path) {
  const QString text = QString::fromUtf8(readFile(path)).trimmed();
  return text.isEmpty() || text.startsWith("<!") || text.startsWith("<html") || text.startsWith("<HTML");
}

// Credentials stay with the origin that they were meant for.
void redirect(HttpRequest& request, const QString& location) {
  const QUrl target = request.url.resolved(QUrl(location)).adjusted(QUrl::RemoveUserInfo);
  if (originOf(target) != originOf(request.url)) {
    request.headers.removeIf([](const auto& header) {
      return header.first.toLower() == "authorization" || header.first.toLower() == "x-device-id";
    });
  }
  request.url = target;
}

HttpRequest limited(HttpRequest request, Duration limit, std::optional<int> proxyPort = {}) {
  request.timeout = limit;
  request.silenceLimit.reset();
  request.proxyPort = proxyPort;
  return request;
}

}  // namespace

std::shared_ptr<RoutedHttpClient> makeHttpClient(Container& container) {
  return std::make_shared<RoutedHttpClient>(container, 15s, container.get(appInfoProvider).userAgent());
}

RoutedHttpClient::RoutedHttpClient(Container& container, Duration timeout, QString userAgent)
    : Owner(&container),
      m_clock(container.get(clockProvider)),
      m_transport(container.get(httpTransportProvider)),
      m_timeout(timeout),
      m_userAgent(std::move(userAgent)) {}

void RoutedHttpClient::setProxyPort(int port) {
  m_proxyPort = port;
  loggy.debug("setting proxy port: [", port, "]");
}

Task<bool> RoutedHttpClient::isPortOpen(int port) {
  co_return co_await acceptsConnection(m_clock, "127.0.0.1", port, 500ms);
}

HttpRequest RoutedHttpClient::makeRequest(const QString& url, const FetchOptions& options) const {
  const QUrl address(url.trimmed());
  HttpHeaders headers{{"User-Agent", options.userAgent.value_or(m_userAgent)}};
  if (const QString userInfo = address.userInfo(); !userInfo.isEmpty()) {
    headers.append({"authorization", "Basic " + userInfo.toUtf8().toBase64()});
  }
  return {.url = address.adjusted(QUrl::RemoveUserInfo),
          .headers = headers + options.extraHeaders,
          .silenceLimit = m_timeout,
          .cancelToken = options.cancelToken};
}

Task<HttpResponse> RoutedHttpClient::get(QString url) {
  const HttpRequest request = makeRequest(url, {});
  const int port = m_proxyPort;
  const bool proxyOpen = co_await isPortOpen(port);
  co_return co_await withRetries([&] { return proxyOpen ? fetchProxyFirst(request, port) : fetch(request); },
                                 {});
}

Task<HttpResponse> RoutedHttpClient::download(QString url, QString savePath, FetchOptions options) {
  const HttpRequest request = makeRequest(url, options);
  const auto save = [&](const HttpRequest& routed) { return fetchToFile(routed, savePath, options); };
  const QString origin = originOf(request.url);
  const int port = m_proxyPort;

  if (co_await isPortOpen(port)) {
    try {
      const HttpResponse response = co_await save(limited(request, kProxyAttemptLimit, port));
      if (!options.directFirst || !holdsNoSubscription(savePath)) co_return response;
      removeFile(savePath);
      throw FormatError("invalid subscription body via proxy from " + origin);
    } catch (const HttpClientError& error) {
      if (endsDownload(error)) throw;
      loggy.debug("proxy download failed for ", origin, " (", error.message(), "), falling back to direct");
    } catch (const Error& error) {
      loggy.debug("proxy download validation failed for ", origin, " (", error.message(),
                  "), falling back to direct");
    }
  } else if (!options.directFirst) {
    co_return co_await withRetries([&] { return save(request); }, options.cancelToken);
  }
  co_return co_await save(limited(request, kDirectAttemptLimit));
}

Task<HttpResponse> RoutedHttpClient::getStream(QString url, Duration receiveTimeout, BodySink sink,
                                               FetchOptions options) {
  HttpRequest request = makeRequest(url, options);
  request.silenceLimit = receiveTimeout;
  request.proxyPort = m_proxyPort;
  request.sink = std::move(sink);
  return fetch(request, options.followRedirects);
}

Task<HttpResponse> RoutedHttpClient::withRetries(Attempt attempt, CancelToken cancelToken) {
  const Owner waiting;
  const Completer<void> cancelled;
  cancelToken.onCancel(waiting, [cancelled] { cancelled.complete(); });
  for (const Duration delay : kRetryDelays) {
    try {
      co_return co_await attempt();
    } catch (const HttpClientError& error) {
      if (!isWorthRetrying(error)) throw;
    }
    co_await whenAny(m_clock.delay(delay), cancelled.task());
  }
  co_return co_await attempt();
}

Task<HttpResponse> RoutedHttpClient::fetch(HttpRequest request, bool followRedirects) {
  for (int redirects = 0;; ++redirects) {
    const Stopwatch stopwatch(m_clock);
    const HttpResponse response = co_await m_transport.send(request);
    if (response.isSuccess()) co_return response;

    const bool moved =
        isOneOf(response.status, {301, 302, 303, 307, 308}) && response.headers.contains("location");
    if (!moved || !followRedirects || redirects == kMaxRedirects) {
      throw HttpClientError(Kind::badResponse,
                            concat("HTTP ", response.status, " (", originOf(request.url), ")"),
                            response.status);
    }
    redirect(request, response.headers["location"]);
    if (request.timeout) *request.timeout -= stopwatch.elapsed();
  }
}

Task<HttpResponse> RoutedHttpClient::fetchProxyFirst(HttpRequest request, int port) {
  try {
    request.proxyPort = port;
    co_return co_await fetch(request);
  } catch (const HttpClientError& error) {
    if (error.kind() != Kind::connectionError) throw;
  }
  request.proxyPort.reset();
  co_return co_await fetch(request);
}

Task<HttpResponse> RoutedHttpClient::fetchToFile(HttpRequest request, QString savePath,
                                                 FetchOptions options) {
  QDir().mkpath(QFileInfo(savePath).path());
  const auto file = std::make_shared<QSaveFile>(savePath);
  const auto check = [file](bool succeeded) {
    if (!succeeded) throw FileError(concat("Cannot write ", file->fileName(), ": ", file->errorString()));
  };
  check(file->open(QIODevice::WriteOnly));
  request.sink = [file, check, limit = options.sizeLimit](const HttpResponse&, const QByteArray& piece) {
    if (limit && file->pos() + piece.size() > *limit) throw FormatError("The download is too large");
    check(file->write(piece) == piece.size());
  };
  const HttpResponse response = co_await fetch(request, options.followRedirects);
  check(file->commit());
  co_return response;
}

}  // namespace vesk
