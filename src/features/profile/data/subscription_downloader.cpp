#include "features/profile/data/subscription_downloader.h"

#include "base/base64.h"
#include "base/files.h"
#include "base/uri.h"
#include "core/app_info/app_info.h"
#include "core/model/http_error.h"
#include "features/auth/data/install_id.h"
#include "features/control_plane/data/subscription_hosts.h"
#include "features/profile/data/ipv6_probe.h"
#include "features/profile/model/profile_failure.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr int kExpansionWorkers = 4;

QString readText(const QString& path) {
  const auto text = decodeUtf8(readFile(path));
  if (!text) throw FormatError("The subscription is not UTF-8 text");
  return *text;
}

ProfileHeaders headersOf(const HttpResponse& response) {
  ProfileHeaders headers;
  for (const auto& [name, value] : response.headers.asKeyValueRange()) {
    // Repeated headers arrive joined by commas, which these two cannot hold otherwise.
    const bool repeated =
        (name == "profile-update-interval" || name == "subscription-userinfo") && value.contains(", ");
    headers[name] = repeated ? Json(value.split(", ")) : Json(value);
  }
  return headers;
}

// A ProfileFailure makes further addresses pointless; any other error leaves them worth trying.
void judgeBody(const QString& body, const QString& origin) {
  if (body.isEmpty()) throw FormatError("empty response from " + origin);
  if (body.startsWith("<!") || body.startsWith("<html") || body.startsWith("<HTML")) {
    throw FormatError("HTML / Cloudflare challenge from " + origin);
  }
  if (body.contains("设备数超限") || body.contains("Too many requests"))
    throw ProfileFailure::unexpected(body);
}

void judgeError(const HttpClientError& error, const QString& origin) {
  if (error.kind() == HttpClientError::Kind::cancel) throw ProfileFailure::cancelByUser();
  if (error.status() == 401 || error.status() == 403 || error.status() == 429) {
    throw ProfileFailure::unexpected(concat("HTTP ", error.status(), " from ", origin));
  }
}

// The install id alone obtains the account's token.
bool mayLearnInstallId(const QUrl& url, const EndpointPolicy& policy) {
  return url.scheme() == "https" && policy.knownHosts().contains(url.host());
}

}  // namespace

SubscriptionDownloader::SubscriptionDownloader(Container& container)
    : m_container(container), m_client(container.get(httpClientProvider)) {}

Task<DownloadedProfile> SubscriptionDownloader::downloadProfile(QString url, QString path,
                                                                CancelToken cancelToken) {
  if (url.startsWith("data:")) co_return co_await unpack(url, path);
  DownloadedProfile downloaded = co_await fetchFirstGood(url, path, cancelToken);
  downloaded.content = co_await expandRemoteLinesInParallel(downloaded.content, path, cancelToken);
  co_return downloaded;
}

Task<DownloadedProfile> SubscriptionDownloader::unpack(QString url, QString path) {
  const auto bytes = decodeBase64(url.section(',', 1));
  if (!bytes) throw FormatError("Invalid Base64 in a data link");
  co_return {co_await m_files.run([path, bytes] {
    replaceFile(path, *bytes);
    return readText(path);
  })};
}

Task<DownloadedProfile> SubscriptionDownloader::fetchFirstGood(QString url, QString path,
                                                               CancelToken cancelToken) {
  SubscriptionHosts& hosts = m_container.get(subscriptionHostsProvider);
  FetchOptions options = co_await fetchOptions(cancelToken);
  options.directFirst = true;

  Result<DownloadedProfile> outcome = fail(std::make_exception_ptr(Error("All subscription URLs failed")));
  co_await hosts.subscriptionAttempts(url, [&](QString candidate) {
    return spawn(this, [&, candidate]() -> Task<bool> {
      const EndpointPolicy policy = hosts.subscriptionPolicy();
      FetchOptions own = options;
      own.followRedirects = !policy.owns(url);
      if (mayLearnInstallId(QUrl(candidate), policy))
        own.extraHeaders.append({"X-Device-Id", getInstallId(m_container)});
      outcome = co_await settled(fetch(candidate, path, own));
      co_return outcome || isError<ProfileFailure>(outcome.error());
    });
  });
  if (!outcome) std::rethrow_exception(outcome.error());
  co_return *outcome;
}

Task<DownloadedProfile> SubscriptionDownloader::fetch(QString url, QString path, FetchOptions options) {
  const QString origin = originOf(QUrl(url));
  try {
    const HttpResponse response = co_await m_client.download(url, path, options);
    const QString content = co_await m_files.run([path] { return readText(path); });
    judgeBody(content.trimmed(), origin);
    co_return {content, headersOf(response)};
  } catch (const HttpClientError& error) {
    judgeError(error, origin);
    throw;
  }
}

Task<QString> SubscriptionDownloader::expandRemoteLinesInParallel(QString content, QString path,
                                                                  CancelToken cancelToken) {
  QStringList lines = content.split('\n');
  qsizetype next = 0;
  qsizetype size = content.size();
  const auto work = [&]() -> Task<void> {
    while (next < lines.size() && size <= kSizeLimit && !cancelToken.isCancelled()) {
      const qsizetype index = next++;
      QString line = lines[index];
      if (line.startsWith("http://") || line.startsWith("https://")) {
        line = co_await fetchLine(line, concat(path, ".", index), cancelToken);
        size += line.size();
      }
      lines[index] = line.trimmed();
    }
  };
  QList<Task<void>> workers;
  for (int count = 0; count < kExpansionWorkers; ++count) workers.append(spawn(this, work));
  co_await whenAll(workers);

  if (cancelToken.isCancelled()) throw ProfileFailure::cancelByUser();
  if (size > kSizeLimit) throw FormatError("The subscription is too large");
  const QString expanded = lines.join('\n');
  co_await m_files.run([path, expanded] { replaceFile(path, expanded.toUtf8()); });
  co_return expanded;
}

// A link that cannot be fetched leaves an empty line.
Task<QString> SubscriptionDownloader::fetchLine(QString url, QString partPath, CancelToken cancelToken) {
  if (!co_await settled(m_client.download(url, partPath, co_await fetchOptions(cancelToken)))) co_return "";
  co_return co_await m_files.run([partPath] {
    const QString text = attempt([&] { return readText(partPath); }).value_or("");
    QFile::remove(partPath);
    return text;
  });
}

Task<FetchOptions> SubscriptionDownloader::fetchOptions(CancelToken cancelToken) {
  FetchOptions options{
      .cancelToken = cancelToken, .extraHeaders = {{"x-client", "app"}}, .sizeLimit = kSizeLimit};
  if (m_container.get(ConfigOptions::useXrayCoreWhenPossible).get()) {
    options.userAgent = m_container.get(appInfoProvider).userAgent().replace("KestrinNext", "KestrinNextX");
  }
  options.extraHeaders.append({"X-IPv6", co_await m_container.get(ipv6ProbeProvider).headerValue()});
  co_return options;
}

}  // namespace vesk
