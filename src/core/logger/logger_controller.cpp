#include "core/logger/logger_controller.h"

#include "base/post.h"

namespace vesk {
namespace {

constexpr Logger loggy{"LoggerController"};

// Qt calls this from any thread.
void onToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtFatalMsg) std::fputs(qPrintable(message + '\n'), stderr);
  if (type == QtWarningMsg) post({}, [message] { Logger::app.debug("Toolkit warning: ", message); });
  if (type == QtCriticalMsg) post({}, [message] { Logger::logFrameworkError(message); });
}

}  // namespace

LoggerController::LoggerController(Container& container) : m_clock(container.get(clockProvider)) {}

LoggerController::~LoggerController() {
  setRootLogPrinter(nullptr, LogSeverity::off);
  if (m_removeErrorHooks) m_removeErrorHooks();
}

void LoggerController::preInit() {
  becomeRoot(LogSeverity::all);
}

void LoggerController::init(const QString& appLogPath) {
  m_printers.clear();
  m_printers.emplace_back("app", std::make_unique<FileLogPrinter>(appLogPath));
  m_initialised = true;
  becomeRoot(LogSeverity::all);
}

void LoggerController::postInit() {
  if (!m_initialised) throw StateError("LoggerController.init has not run");
  becomeRoot(LogSeverity::info);
}

void LoggerController::installErrorHooks() {
  m_removeErrorHooks = [toolkit = qInstallMessageHandler(onToolkitMessage),
                        uncaught = exchangeUncaughtErrorHook(Logger::logUncaughtError)] {
    qInstallMessageHandler(toolkit);
    exchangeUncaughtErrorHook(uncaught);
  };
}

void LoggerController::removePrinter(const QString& name) {
  loggy.debug("removing [", name, "] printer");
  std::erase_if(m_printers, [&](const auto& named) { return named.first == name; });
}

void LoggerController::becomeRoot(LogSeverity level) {
  setRootLogPrinter([this](const LogRecord& record) { onLog(record); }, level);
}

void LoggerController::onLog(const LogRecord& record) {
  const DateTime time = m_clock.now();
  m_console.onLog(record, time);
  for (const auto& [name, printer] : m_printers) printer->onLog(record, time);
}

}  // namespace vesk
