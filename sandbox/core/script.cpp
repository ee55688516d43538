/*
 * Keeps the ordered faults and the last ending of each method's streams under one mutex. An
 * arriving call takes its fault from the list, while clear() and endStreams() raise counters by
 * which waiting calls and open streams can notice a change.
 */
#include "sandbox/core/script.h"

namespace vesk::sandbox {

void Script::add(Fault fault) {
  const std::lock_guard lock(m_mutex);
  m_faults.push_back(std::move(fault));
}

void Script::clear() {
  const std::lock_guard lock(m_mutex);
  m_faults.clear();
  ++m_clearings;
}

std::optional<Fault> Script::take(const std::string& method) {
  const std::lock_guard lock(m_mutex);
  const auto next = std::ranges::find(m_faults, method, &Fault::method);
  // Only the oldest fault for the method is looked at, and later ones wait until it is used up.
  // With `after` at 2, two calls pass and the third is hit.
  if (next == m_faults.end() || next->after-- > 0) return {};
  Fault fault = *next;
  // The fault was copied before this, as the erase destroys the entry. A `times` of 0 still hits
  // once.
  if (--next->times <= 0) m_faults.erase(next);
  return fault;
}

void Script::endStreams(const std::string& method, const grpc::Status& status) {
  const std::lock_guard lock(m_mutex);
  Ending& ending = m_endings[method];
  ending = {ending.count + 1, status};
}

Script::Ending Script::lastEnding(const std::string& method) {
  const std::lock_guard lock(m_mutex);
  // A method whose streams were never ended gets a fresh entry with a count of 0.
  return m_endings[method];
}

}  // namespace vesk::sandbox
