// The HTTP client for everything that is not a call to the service's API. It goes through the core's mixed
// port while that is open, and directly otherwise. Any status but 2xx is thrown as an HttpClientError.
#pragma once

#include "base/clock.h"
#include "core/network/http_message.h"

namespace vesk {

class HttpTransport;

struct FetchOptions {
  CancelToken cancelToken;
  HttpHeaders extraHeaders;
  std::optional<QString> userAgent;
  // For subscriptions: a direct download gets one short attempt, and a web page from the proxy counts as
  // failure.
  bool directFirst = false;
  bool followRedirects = true;
  std::optional<qint64> sizeLimit;  // A download that grows beyond it throws a FormatError.
};

class RoutedHttpClient : public Owner {
public:
  // `timeout` limits each silence, not a whole transfer.
  RoutedHttpClient(Container& container, Duration timeout, QString userAgent);

  // 0 for none.
  void setProxyPort(int port);
  Task<bool> isPortOpen(int port);

  // Retries three times what may pass.
  Task<HttpResponse> get(QString url);

  // Saves the body at the path, and leaves no file after a failure. With the port open, the proxy gets 6 s
  // for the whole transfer and a direct connection then 8 s.
  Task<HttpResponse> download(QString url, QString savePath, FetchOptions options = {});

  // Hands the body to `sink` as it arrives. Always through the proxy port, and never retried.
  Task<HttpResponse> getStream(QString url, Duration receiveTimeout, BodySink sink,
                               FetchOptions options = {});

  // One request exactly as it is given, on the road that it names.
  Task<HttpResponse> fetch(HttpRequest request, bool followRedirects = true);

private:
  using Attempt = std::function<Task<HttpResponse>()>;

  HttpRequest makeRequest(const QString& url, const FetchOptions& options) const;
  Task<HttpResponse> withRetries(Attempt attempt, CancelToken cancelToken);
  Task<HttpResponse> fetchProxyFirst(HttpRequest request, int port);
  Task<HttpResponse> fetchToFile(HttpRequest request, QString savePath, FetchOptions options);

  Clock& m_clock;
  HttpTransport& m_transport;
  Duration m_timeout;
  QString m_userAgent;
  int m_proxyPort = 0;
};

// Start-up makes this one follow the core's mixed port.
std::shared_ptr<RoutedHttpClient> makeHttpClient(Container& container);
inline constexpr Provider<RoutedHttpClient> httpClientProvider{"httpClientProvider", makeHttpClient};

}  // namespace vesk
