// Follows the core's status and log streams, one subscription each, and keeps the status that is published.
#pragma once

#include "kestrincore/core_client.h"
#include "kestrincore/model/core_status.h"
#include "kestrincore/model/option_enums.h"

namespace vesk {

class CoreListeners : public Owner {
public:
  using Owner::Owner;
  ~CoreListeners() { endLife(); }

  // Each replaces its earlier subscription, whose late messages are dropped.
  void startListeningStatus(const CoreClient& client);
  void startListeningLogs(const CoreClient& client, OptionLogLevel level);

  const CoreStatus& currentStatus() const { return m_currentStatus; }
  void publish(const CoreStatus& status);
  void setAndPublish(const CoreStatus& status);

  // The latest published status, then every later one.
  Stream<CoreStatus> statuses() const;
  Stream<LogMessage> logs() const { return m_logs.stream(); }

  // While set, a plain stop is only a step of a restart, and is not published.
  bool isRestarting = false;

private:
  void takeStatus(const CoreInfoResponse& info);
  void takeLog(const LogMessage& message);
  void dropStatusListener();

  CoreStatus m_currentStatus;
  std::optional<CoreStatus> m_published;
  Subject<CoreStatus> m_statuses;
  Subject<LogMessage> m_logs;
  Owner m_statusListener{this};
  Owner m_logListener{this};
};

}  // namespace vesk
