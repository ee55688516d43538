/*
 * Works out how much of a time window the core spent serving, from what its journal gained since
 * the object was built. The constructor notes the journal's length, so build it before the calls
 * to be measured; msBetween reads on from there, clips each served call to the window and adds up
 * their union.
 */
#include "core_time.h"

#include <QFile>
#include <QFileInfo>

#include "base/json.h"
#include "core/directories/app_directories.h"

namespace vesk::bench {

using Micros = std::chrono::duration<double, std::micro>;

CoreTime::CoreTime(Container& container)
    : m_journal(container.get(appDirectoriesProvider).workingDir.filePath("sandbox_journal.jsonl")),
      m_read(QFileInfo(m_journal).size()) {}

double CoreTime::msBetween(Instant from, Instant to) const {
  QFile journal(m_journal);
  if (!journal.open(QIODevice::ReadOnly) || !journal.seek(m_read)) return 0;
  std::vector<std::pair<double, double>> spans;
  const double start = Micros(from.time_since_epoch()).count();
  const double end = Micros(to.time_since_epoch()).count();
  for (const QByteArray& line : journal.readAll().split('\n')) {
    const Json entry = tryParseJson(line).value_or(Json());
    const auto began = looseField<double>(entry, "began");
    const auto ms = looseField<double>(entry, "ms");
    if (looseField<QString>(entry, "event") != "served" || !began || !ms) continue;
    const double first = std::max(*began, start);
    const double last = std::min(*began + *ms * 1000, end);
    if (first < last) spans.emplace_back(first, last);
  }
  // Calls that overlap count once.
  std::ranges::sort(spans);
  double spent = 0;
  double reached = start;
  for (const auto& [first, last] : spans) {
    // With a window of 1000 to 9000 µs, calls at 0 for 3 ms and at 2000 for 4 ms add 2000 and then
    // 3000, giving 5 ms. A call that ends before the point reached adds zero.
    spent += std::max(0.0, last - std::max(first, reached));
    reached = std::max(reached, last);
  }
  return spent / 1000;
}

}  // namespace vesk::bench
