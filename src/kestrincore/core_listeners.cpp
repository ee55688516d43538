/*
 * Passes the core's status and log streams on to two subjects and copies both into the program's
 * log. Each subscription hangs on a small owner of its own, and renewing that owner's life ends
 * the subscription. The status is kept twice: the current one follows each message, while the
 * published one leaves out the plain stops of a restart and is what a new subscriber gets first.
 */
#include "kestrincore/core_listeners.h"

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"KestrinCoreService"};

// The two run in step, except that the wire has no "panic".
CoreLogLevel wireLevelOf(OptionLogLevel level) {
  return static_cast<CoreLogLevel>(std::min(level, OptionLogLevel::fatal));
}

// The program's log has no fatal level here, so fatal becomes an error. Levels without a case
// count as info.
LogSeverity getLogLevel(CoreLogLevel level) {
  switch (level) {
    case CoreLogLevel::debug: return LogSeverity::debug;
    case CoreLogLevel::warning: return LogSeverity::warning;
    case CoreLogLevel::error:
    case CoreLogLevel::fatal: return LogSeverity::error;
    default: return LogSeverity::info;
  }
}

void logStreamError(const ErrorPtr& error) {
  if (isUnavailable(error)) return loggy.debug("stream unavailable (core not running): ", toText(error));
  loggy.error("Stream error: ", toText(error));
}

}  // namespace

void CoreListeners::startListeningStatus(const CoreClient& client) {
  dropStatusListener();
  // This must come after the drop, which ends the old life. Registered before it, the hook would
  // run at once and be gone for the new subscription.
  m_statusListener.lifetime().onEnd([] { loggy.debug("status stream cancelled"); });
  const auto onStatus = [this](const CoreInfoResponse& info) {
    loggy.debug("status ", info.coreState, " ", info.messageType, " ", info.message);
    takeStatus(info);
  };
  const auto onError = [this](const ErrorPtr& error) {
    logStreamError(error);
    isUnavailable(error) ? loggy.debug("bgStatusListener unavailable (core not running)")
                         : loggy.error("Stream error in bgStatusListener: ", toText(error));
    // The current status falls back from started to stopped here, but nothing is published for it.
    dropStatusListener();
  };
  client.coreInfoListener().listen(m_statusListener, onStatus, onError, [this] {
    loggy.debug("status stream done");
    takeStatus({});
  });
}

void CoreListeners::startListeningLogs(const CoreClient& client, OptionLogLevel level) {
  m_logListener.renewLife();
  client.logListener(wireLevelOf(level))
      .listen(m_logListener, [this](const LogMessage& message) { takeLog(message); }, logStreamError);
}

void CoreListeners::publish(const CoreStatus& status) {
  m_published = status;
  m_statuses.add(status);
}

void CoreListeners::setAndPublish(const CoreStatus& status) {
  m_currentStatus = status;
  publish(status);
}

Stream<CoreStatus> CoreListeners::statuses() const {
  return Stream<CoreStatus>([this](const Sink<CoreStatus>& sink) {
    m_statuses.listen(sink.lifetime(), [sink](const CoreStatus& status) { sink.add(status); });
    // Nothing is sent first until a status has been published; such a listener waits for the next
    // one.
    if (const auto latest = m_published) sink.add(*latest);
  });
}

void CoreListeners::takeStatus(const CoreInfoResponse& info) {
  const CoreStatus status = CoreStatus::fromCoreInfo(info);
  m_currentStatus = status;
  // During a restart a plain stop changes the current status only: currentStatus() says stopped
  // while subscribers still hold the status before it.
  if (!isRestarting || !status.isPlainStop()) publish(status);
}

void CoreListeners::takeLog(const LogMessage& message) {
  m_logs.add(message);
  // Subscribers get the message whole, but the log gets one entry per line: a text with two line
  // breaks makes three entries.
  for (const QString& line : message.message.split('\n')) loggy.log(getLogLevel(message.level), line);
}

// Without a listener nothing vouches for a started core; the next listener's first message does again.
void CoreListeners::dropStatusListener() {
  if (m_currentStatus.state == CoreState::started) m_currentStatus = CoreStatus::stopped();
  m_statusListener.renewLife();
}

}  // namespace vesk
