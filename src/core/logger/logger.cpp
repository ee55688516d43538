#include "core/logger/logger.h"

namespace vesk {
namespace {

RootLogPrinter rootPrinter;
LogSeverity rootLevel = LogSeverity::off;

}  // namespace

constinit const Logger Logger::app{"app"};
constinit const Logger Logger::bootstrap{"bootstrap"};

void setRootLogPrinter(RootLogPrinter printer, LogSeverity level) {
  rootPrinter = std::move(printer);
  rootLevel = level;
}

bool Logger::isPrinted(LogSeverity level) {
  return rootPrinter && level >= rootLevel;
}

void Logger::print(const LogRecord& record) {
  rootPrinter(record);
}

void Logger::logFrameworkError(const QString& message) {
  app.error("Toolkit error: ", message);
}

void Logger::logUncaughtError(const ErrorPtr& error) {
  app.error("Uncaught error: ", toText(error), error);
}

}  // namespace vesk
