#include "features/app_update/data/installer_download.h"

#include "base/uri.h"
#include "core/logger/logger.h"
#include "core/model/http_error.h"

namespace vesk {
namespace {

constexpr Logger loggy{"WindowsUpdateService"};
constexpr int kAttemptsPerMirror = 3;
constexpr Duration kConnectLimit = 10s;
constexpr Duration kDownloadTimeout = 600s;
constexpr qsizetype kLargestManifest = 64 * 1024;

QUrl manifestUrlOf(const QString& candidate, const QString& version) {
  QUrl url(candidate);
  url.setPath(url.path(QUrl::FullyEncoded) + ".txt", QUrl::StrictMode);
  if (!version.isEmpty()) url.setQuery("v=" + encodeComponent(version));
  return url;
}

std::optional<qint64> parseTotalBytes(const HttpResponse& head, qint64 base) {
  if (const auto total = parseInteger(head.headers["content-range"].section('/', 1)); total > 0) return total;
  const auto length = parseInteger(head.headers["content-length"]);
  return length > 0 && length < std::numeric_limits<qint64>::max() - base ? std::optional(base + *length)
                                                                          : std::nullopt;
}

}  // namespace

Task<Result<ReleaseArtifactManifest, UpdateProblem>> InstallerDownload::resolveFromCandidates(
    QString version, QStringList publicKeys) {
  const UpdateProblem badSignature{"manifest_sig_invalid", "manifest signature missing or invalid"};
  if (publicKeys.isEmpty()) co_return fail(badSignature);

  bool sawBadSignature = false;
  QSet<QUrl> tried;
  for (const QString& candidate : m_candidates) {
    const QUrl url = manifestUrlOf(candidate, version);
    if (tried.contains(url)) continue;
    tried.insert(url);

    const auto text = std::make_shared<QByteArray>();
    const auto collect = [text](const HttpResponse&, const QByteArray& piece) {
      if (text->append(piece).size() > kLargestManifest) throw FormatError("The manifest is too large");
    };
    const auto response = co_await settled(
        m_client.fetch({.url = url, .silenceLimit = 4s, .connectLimit = kConnectLimit, .sink = collect}));
    const auto manifest =
        response && response->status == 200 ? ReleaseArtifactManifest::tryParse(*text) : std::nullopt;
    if (!manifest || !manifest->sha256 || (!version.isEmpty() && manifest->version != version)) continue;
    if (manifest->verifyManifestSignature(publicKeys)) co_return *manifest;
    sawBadSignature = true;
  }
  if (sawBadSignature) co_return fail(badSignature);
  co_return ReleaseArtifactManifest();
}

Task<Result<qint64, UpdateProblem>> InstallerDownload::downloadWithFailover(
    QString path, std::optional<qint64> expectedSize, OnProgress onProgress) {
  m_size = expectedSize;
  for (const QString& url : m_candidates) {
    Next next = Next::sameMirror;
    for (int attempt = 1; attempt <= kAttemptsPerMirror && next == Next::sameMirror; ++attempt) {
      try {
        next = co_await attemptOn(url, path, onProgress);
      } catch (const Error& error) {
        m_lastError = error.message();
        loggy.warning("windows installer download attempt ", attempt, " on ", originOf(url),
                      " failed: ", m_lastError);
        const auto* http = dynamic_cast<const HttpClientError*>(&error);
        if (http && http->kind() == HttpClientError::Kind::badResponse) next = Next::nextMirror;
      }
    }
    if (next == Next::done) co_return m_size.value_or(QFileInfo(path).size());
  }
  co_return fail(UpdateProblem{"download_failed", m_lastError});
}

Task<InstallerDownload::Next> InstallerDownload::attemptOn(QString url, QString path, OnProgress onProgress) {
  ++attempts;
  if (m_size && *m_size < QFileInfo(path).size()) QFile::remove(path);
  const qint64 existing = QFileInfo(path).size();
  if (m_size == existing && existing >= kMinInstallerBytes) co_return Next::done;
  if (existing > 0) ++resumed;

  const qint64 target = co_await transfer(url, path, existing, onProgress);
  const qint64 length = QFileInfo(path).size();
  if (length < target) {
    loggy.warning("windows installer truncated (", length, "/", target, ") from ", originOf(url),
                  " -> resume");
    m_lastError = concat("truncated ", length, "/", target);
    co_return Next::sameMirror;
  }
  if (length >= kMinInstallerBytes) co_return Next::done;

  loggy.warning("windows installer too small (", length, " B < ", kMinInstallerBytes, " B) from ",
                originOf(url));
  m_lastError = concat("too_small ", length);
  QFile::remove(path);
  co_return Next::nextMirror;
}

// Gives the length that the file should have reached; 0 when nobody said.
Task<qint64> InstallerDownload::transfer(QString url, QString path, qint64 existing, OnProgress onProgress) {
  QFile file(path);
  qint64 target = m_size.value_or(0);
  const auto begin = [&](const HttpResponse& head) {
    if (head.status != 200 && head.status != 206) {
      throw HttpClientError(HttpClientError::Kind::badResponse, concat("HTTP ", head.status), head.status);
    }
    const bool appends = head.status == 206 && existing > 0;
    const auto total = parseTotalBytes(head, appends ? existing : 0);
    if (!m_size && total >= kMinInstallerBytes) m_size = total;
    target = m_size.value_or(total.value_or(0));
    file.open(appends ? QIODevice::Append : QIODevice::WriteOnly);
  };

  // The exchange outlives this task when the task's owner goes.
  HttpRequest request{.url = url, .silenceLimit = kDownloadTimeout, .connectLimit = kConnectLimit};
  const Owner receiving;
  request.sink = [&, task = receiving.lifetime()](const HttpResponse& head, const QByteArray& piece) {
    if (task.ended()) throw Abandoned();
    if (!file.isOpen()) begin(head);
    if (file.write(piece) != piece.size())
      throw FileError("Cannot write the installer: " + file.errorString());
    if (m_size && file.pos() > *m_size) throw FormatError("The mirror sends more than the installer's size");
    if (target > 0) onProgress(std::min(1.0, static_cast<double>(file.pos()) / static_cast<double>(target)));
  };
  if (existing > 0) request.headers.append({"Range", concat("bytes=", existing, "-")});
  co_await m_client.fetch(request);
  co_return target;
}

}  // namespace vesk
