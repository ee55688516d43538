// The two places where log lines go, each with its own format.
#pragma once

#include <QFile>

#include "base/worker.h"
#include "core/logger/logger.h"

namespace vesk {

class ConsolePrinter : public LogPrinter {
public:
  static QString format(const LogRecord& record, DateTime time);

  void onLog(const LogRecord& record, DateTime time) override;
};

// The first record empties the file. Writing happens in the background, and a file that cannot be written is
// let be.
class FileLogPrinter : public LogPrinter {
public:
  explicit FileLogPrinter(const QString& path) : m_file(path) {}

  static QString format(const LogRecord& record, DateTime time);

  void onLog(const LogRecord& record, DateTime time) override;

private:
  QFile m_file;  // Used by the worker only.
  Worker m_worker;
};

}  // namespace vesk
