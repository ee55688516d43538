#include "features/diagnostics/diag_log.h"

#include <zlib.h>

#include "core/app_info/app_info.h"
#include "features/auth/data/session.h"
#include "features/control_plane/data/service_api.h"
#include "features/log/log_repository.h"

namespace vesk::DiagLog {
namespace {

constexpr qint64 kTailBytes = 32 * 1024;

QString section(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - kTailBytes))) return {};
  const QString tail = QString::fromUtf8(file.read(kTailBytes));
  if (tail.trimmed().isEmpty()) return {};
  return concat("--- ", QFileInfo(path).fileName(), " (tail) ---\n", tail, "\n");
}

QByteArray gzip(QByteArray bytes) {
  constexpr int kLevel = 6;
  constexpr int kGzipFormat = MAX_WBITS + 16;
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipFormat, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, bytes.size())), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = bytes.size();
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  deflate(&stream, Z_FINISH);
  packed.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return packed;
}

}  // namespace

QString redact(QString text) {
  using Pattern = QRegularExpression;
  static const std::pair<Pattern, const char*> redactions[] = {
      {Pattern("[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}"), "<uuid>"},
      {Pattern(R"((?<=[?&])pbk=[A-Za-z0-9_\-]+)"), "pbk=<redacted>"},
      {Pattern("(?<=[?&])sid=[0-9a-fA-F]+"), "sid=<redacted>"},
      {Pattern(R"((?<=[?&])sni=[^&\s"]+)"), "sni=<redacted>"},
      {Pattern(R"((?<=[?&])host=[^&\s"]+)"), "host=<redacted>"},
      {Pattern(R"((?i)(authorization|bearer|token)["\s:=]+[A-Za-z0-9._\-]{8,})"), "<auth redacted>"},
      {Pattern(R"(\b(\d{1,3}\.\d{1,3})\.\d{1,3}\.\d{1,3}\b)"), R"(\1.x.x)"},
  };
  for (const auto& [pattern, replacement] : redactions) text.replace(pattern, replacement);
  return text;
}

QString collect(Container& container) {
  const LogPathResolver& paths = container.get(logPathResolverProvider);
  const QString sections = section(paths.appFile()) + section(paths.coreFile());
  if (sections.isEmpty()) return {};
  const AppInfoEntity& app = container.get(appInfoProvider);
  return redact(concat("app=", app.version, "+", app.buildNumber,
                       " platform=windows os=", app.operatingSystemVersion, "\n", sections));
}

Task<std::optional<QString>> upload(Container& container, QString note) {
  const QString text = collect(container);
  if (text.isEmpty()) co_return std::nullopt;

  Json body{{"gz", gzip(text.toUtf8()).toBase64().toStdString()}};
  if (!note.isEmpty()) body["note"] = note;
  HttpHeaders headers{{"Content-Type", "application/json"}};
  if (const auto token = container.get(sessionProvider).token())
    headers.append({"Authorization", "Bearer " + *token});

  const ApiResponse response =
      co_await container.get(serviceApiProvider)
          .postWithFallback(
              {.path = "/api/client/log", .headers = headers, .body = encodeJson(body), .timeout = 12s});
  const Json id = field(jsonBody(response), "id");
  co_return response && response->isSuccess() && !id.is_null() ? std::optional(toText(id)) : std::nullopt;
}

}  // namespace vesk::DiagLog
