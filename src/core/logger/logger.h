// Named loggers. A source file declares its own, and logs on the UI thread:
//
//   constexpr Logger loggy{"ConnectionNotifier"};
//   loggy.info("connection status: ", status.format());
//   loggy.warning("error connecting", error);   // A last ErrorPtr is attached, and gets a line of its own.
#pragma once

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/text.h"

namespace vesk {

enum class LogSeverity { all, debug, info, warning, error, off };

constexpr auto enumNames(LogSeverity) {
  return std::array{"All", "Debug", "Info", "Warning", "Error", "Off"};
}

// What stands in a log in place of a token, a key, a password or a subscription address.
inline constexpr const char* kRedacted = "<redacted>";

struct LogRecord {
  LogSeverity level;
  QString loggerName;
  QString message;
  ErrorPtr error;
};

class LogPrinter {
public:
  virtual ~LogPrinter() = default;

  virtual void onLog(const LogRecord& record, DateTime time) = 0;
};

// The process has one root printer. It is given each record at or above `level`; without one, nothing is
// printed.
using RootLogPrinter = std::function<void(const LogRecord&)>;
void setRootLogPrinter(RootLogPrinter printer, LogSeverity level);

class Logger {
public:
  static const Logger app;
  static const Logger bootstrap;

  constexpr explicit Logger(const char* name) : m_name(name) {}

  void debug(const auto&... parts) const { log(LogSeverity::debug, parts...); }
  void info(const auto&... parts) const { log(LogSeverity::info, parts...); }
  void warning(const auto&... parts) const { log(LogSeverity::warning, parts...); }
  void error(const auto&... parts) const { log(LogSeverity::error, parts...); }

  void log(LogSeverity level, const auto&... parts) const {
    if (!isPrinted(level)) return;
    LogRecord record{level, m_name};
    (append(record, parts), ...);
    print(record);
  }

  static void logFrameworkError(const QString& message);
  static void logUncaughtError(const ErrorPtr& error);

private:
  static bool isPrinted(LogSeverity level);
  static void print(const LogRecord& record);

  static void append(LogRecord& record, const ErrorPtr& error) { record.error = error; }
  static void append(LogRecord& record, const auto& part) { record.message += toText(part); }

  const char* m_name;
};

}  // namespace vesk
