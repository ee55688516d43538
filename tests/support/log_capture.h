// Collects what is logged while it lives. Make it after the container.
#pragma once

#include "core/logger/logger.h"

namespace vesk {

struct LogCapture {
  LogCapture() {
    setRootLogPrinter(
        [this](const LogRecord& record) {
          text +=
              concat(record.loggerName, ": ", record.message, record.error ? toText(record.error) : "", "\n");
        },
        LogSeverity::all);
  }
  ~LogCapture() { setRootLogPrinter(nullptr, LogSeverity::off); }

  QString text;
};

}  // namespace vesk
