/*
 * Passes log messages to a stream and a file, and journal entries to a second file. Both files are
 * written through appendLine(), which opens, appends and closes under one mutex, so that lines
 * from several threads do not mix.
 */
#include "sandbox/core/outlets.h"

#include "sandbox/core/node_group.h"

#include <QDateTime>
#include <QFile>

namespace vesk::sandbox {

void Outlets::log(Severity severity, const std::string& text) {
  kcore::LogMessage message;
  message.set_level(static_cast<kcore::LogLevel>(severity));
  message.set_message(text);
  setToNow(*message.mutable_time());
  logs.publish(message);

  const std::string time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  appendLine("box.log", time + " " + kcore::LogLevel_Name(message.level()) + " " + text);
}

void Outlets::journal(const std::string& event, const Json& details) {
  Json entry{{"event", event}};
  // A detail that is itself called "event" replaces the name given above.
  entry.update(details);
  // Without the replacing handler, text that is not valid UTF-8 would make dump() throw.
  appendLine("sandbox_journal.jsonl", entry.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Outlets::appendLine(const QString& fileName, const std::string& line) {
  const std::lock_guard lock(m_fileMutex);
  QFile file(m_folder.filePath(fileName));
  // If the file cannot be opened, the line is dropped without an error.
  if (file.open(QIODevice::Append)) file.write(QByteArray::fromStdString(line + "\n"));
}

}  // namespace vesk::sandbox
