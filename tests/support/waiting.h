// Waiting in tests: always for a condition, never for a span of time.
#pragma once

#include <functional>
#include <ostream>

#include "base/date_time.h"
#include "base/task.h"

namespace vesk {

// Runs the event loop until the condition holds. False after a limit so generous that only a fault reaches
// it.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Duration limit = 60s);

// Runs whatever is ready to run, without waiting for anything.
void settle();

// The task's value; throws what it threw, or a StateError when it never finishes.
template <class T>
T await(const Task<T>& task) {
  (void)eventually([&] { return task.isDone(); });
  return task.result();
}

inline void PrintTo(const DateTime& time, std::ostream* out) {
  *out << time.toIso().toStdString();
}

}  // namespace vesk

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const std::same_as<QString> auto& text) {
  return out << text.toStdString();
}
