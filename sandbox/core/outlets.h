// Everything through which the core tells the outside what happens: its streams, its log and its journal.
// Safe to use from any thread.
#pragma once

#include "sandbox/core/common.h"
#include "sandbox/core/feed.h"

#include <kcore.pb.h>

#include <QDir>

namespace vesk::sandbox {

enum class Severity { trace, debug, info, warning, error, fatal };  // Numbered as kcore::LogLevel.

class Outlets {
public:
  explicit Outlets(const QString& workingDir) : m_folder(workingDir) {}

  // To the log stream and to "box.log".
  void log(Severity severity, const std::string& text);

  // Appends one JSON line to "sandbox_journal.jsonl": the details, with the event's name under "event".
  void journal(const std::string& event, const Json& details = Json::object());

  template <class Message>
  struct StateFeed : Feed<Message> {
    StateFeed() : Feed<Message>(Feed<Message>::Replay::latest) { this->publish({}); }
  };

  StateFeed<kcore::CoreInfoResponse> status;
  StateFeed<kcore::OutboundGroupList> allGroups;
  StateFeed<kcore::OutboundGroupList> mainGroups;
  StateFeed<kcore::SystemInfo> statistics;
  Feed<kcore::LogMessage> logs{Feed<kcore::LogMessage>::Replay::nothing};

private:
  void appendLine(const QString& fileName, const std::string& line);

  const QDir m_folder;
  std::mutex m_fileMutex;
};

}  // namespace vesk::sandbox
