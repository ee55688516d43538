#include "core/logger/log_printers.h"

#include <cstdio>

namespace vesk {
namespace {

QString timeOfDay(DateTime time) {
  return time.toLocal().toIso().section('T', 1);
}

}  // namespace

QString ConsolePrinter::format(const LogRecord& record, DateTime time) {
  const QString level = concat("[", toText(record.level).toUpper(), "]").leftJustified(10);
  return concat(timeOfDay(time), " ", level, " [", record.loggerName, "] ", record.message, "\n");
}

void ConsolePrinter::onLog(const LogRecord& record, DateTime time) {
  std::fputs(format(record, time).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

QString FileLogPrinter::format(const LogRecord& record, DateTime time) {
  const QString line = concat(timeOfDay(time), " - [", toText(record.level).left(1), "] ", record.loggerName,
                              ": ", record.message, "\n");
  return record.error ? concat(line, record.error, "\n") : line;
}

void FileLogPrinter::onLog(const LogRecord& record, DateTime time) {
  m_worker.enqueue([this, text = format(record, time).toUtf8()] {
    // Appending, because the file may be cut or cleared while it is open.
    constexpr auto kMode = QIODevice::Append | QIODevice::Unbuffered;
    if (m_file.isOpen() || (m_file.open(kMode) && m_file.resize(0))) m_file.write(text);
  });
}

}  // namespace vesk
