#include "features/control_plane/data/throttle_store.h"

#include "core/preferences/preference_store.h"

namespace vesk {

ThrottleStore::ThrottleStore(Container& container)
    : m_clock(container.get(clockProvider)), m_store(container.get(sharedPreferencesProvider)) {}

bool ThrottleStore::throttled(const QString& key, Duration window) {
  const DateTime now = m_clock.now();
  if (m_marks.contains(key) && now - m_marks[key] < window) return true;

  const auto stored = m_store.getLoose<qint64>(key);
  if (!stored) return false;
  // A stored time in the future comes from a wrong clock, and must not silence the key until then.
  const DateTime marked = DateTime::fromMilliseconds(*stored);
  if (marked > now || now - marked >= window) return false;
  m_marks.insert(key, marked);
  return true;
}

void ThrottleStore::markThrottle(const QString& key) {
  m_marks.insert(key, m_clock.now());
  m_store.setInt(key, m_marks[key].milliseconds());
}

}  // namespace vesk
