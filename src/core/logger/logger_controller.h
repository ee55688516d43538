// Decides where log records go during the three phases of the start-up, and catches the errors that nobody
// else did.
#pragma once

#include <vector>

#include "base/clock.h"
#include "core/logger/log_printers.h"

namespace vesk {

class LoggerController {
public:
  explicit LoggerController(Container& container);
  ~LoggerController();

  void preInit();                        // The console, every level.
  void init(const QString& appLogPath);  // The console and the file, every level.
  void postInit();                       // Info and above. Throws a StateError before init().

  void installErrorHooks();
  void removePrinter(const QString& name);

private:
  void becomeRoot(LogSeverity level);
  void onLog(const LogRecord& record);

  const Clock& m_clock;
  ConsolePrinter m_console;
  std::vector<std::pair<QString, std::unique_ptr<LogPrinter>>> m_printers;
  bool m_initialised = false;
  std::function<void()> m_removeErrorHooks;
};

inline constexpr Provider<LoggerController> loggerControllerProvider{"loggerControllerProvider"};

}  // namespace vesk
