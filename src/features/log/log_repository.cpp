#include "features/log/log_repository.h"

#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr Logger loggy{"LogRepositoryImpl"};
constexpr qint64 kLargestLog = 256 * 1024;

// In place, since the logger or a running core may hold the file open.
void cutToTail(const QString& path) {
  QFile file(path);
  const auto complain = [&] { loggy.debug("truncate ", path, " failed (ignored): ", file.errorString()); };
  if (!file.open(QIODevice::ReadWrite)) return complain();
  const qint64 length = file.size();
  if (length <= kLargestLog) return;

  file.seek(length - kLargestLog);
  const QByteArray tail = file.read(kLargestLog);
  const qsizetype lineEnd = tail.indexOf('\n');
  const QByteArray kept = lineEnd < 0 ? QByteArray() : QString::fromUtf8(tail.sliced(lineEnd + 1)).toUtf8();
  if (!file.resize(0) || !file.seek(0) || file.write(kept) != kept.size() || !file.flush()) return complain();
  loggy.debug("truncated ", path, ": ", length, " -> ", kept.size(), " bytes");
}

void removeLegacyCoreLog(const QString& path) {
  QFile file(path);
  if (!file.exists()) return;
  const qint64 length = file.size();
  if (!file.remove()) return loggy.debug("remove legacy core log failed (ignored): ", file.errorString());
  loggy.info("removed legacy core log (", length, "B): ", path);
}

}  // namespace

QString LogPathResolver::appFile() const {
  return m_directory.filePath("app.log");
}

QString LogPathResolver::coreFile() const {
  return m_directory.filePath(kCoreLogFileName);
}

LogFailure LogFailure::unexpected(ErrorPtr error) {
  return LogFailure("LogFailure." + unexpectedText(toText(error)), Mark::unexpected, error);
}

PresentedError LogFailure::present(const Translations& t) const {
  return {t.errors.unexpected};
}

Result<void, LogFailure> LogRepository::init() const {
  const QDir& directory = m_paths.directory();
  if (!directory.mkpath(".")) {
    return fail(
        LogFailure::unexpected(std::make_exception_ptr(FileError("Cannot create " + directory.path()))));
  }
  cutToTail(m_paths.coreFile());
  cutToTail(m_paths.appFile());
  removeLegacyCoreLog(directory.filePath(concat("data/", kCoreLogFileName)));
  return {};
}

}  // namespace vesk
