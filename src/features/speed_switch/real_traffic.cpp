/*
 * Keeps the time of the latest traffic in memory and a coarser copy in the preferences, from which
 * the next run starts.
 */
#include "features/speed_switch/real_traffic.h"

#include "core/preferences/preference_store.h"

namespace vesk {
namespace {

constexpr const char* kKey = "last_real_traffic_at_ms";

}  // namespace

RealTraffic::RealTraffic(Container& container)
    : m_store(container.get(sharedPreferencesProvider)), m_clock(container.get(clockProvider)) {
  const auto stored = m_store.getLoose<qint64>(kKey);
  // A stored time in the future, as after the clock was set back, is ignored.
  if (stored && *stored <= m_clock.now().milliseconds()) m_seen = DateTime::fromMilliseconds(*stored);
}

void RealTraffic::markRealTraffic() {
  m_seen = m_clock.now();
  // Limits writing to once a minute.
  if (m_persisted && *m_seen - *m_persisted < 60s) return;
  m_persisted = m_seen;
  settled(m_store.setInt(kKey, m_seen->milliseconds()));
}

std::optional<qint64> RealTraffic::secondsSinceRealTraffic() const {
  return m_seen ? std::optional(inSeconds(m_clock.now() - *m_seen)) : std::nullopt;
}

}  // namespace vesk
