// Remembers, across restarts, when something was last done. The caller checks first and then marks.
#pragma once

#include <QHash>

#include "base/clock.h"

namespace vesk {

class PreferenceStore;

class ThrottleStore {
public:
  explicit ThrottleStore(Container& container);

  // Whether less than `window` has passed since the key was marked.
  bool throttled(const QString& key, Duration window);
  void markThrottle(const QString& key);

  bool telemetryThrottled(const QString& name, Duration window) {
    return throttled(telemetryKey(name), window);
  }
  void markTelemetry(const QString& name) { markThrottle(telemetryKey(name)); }

private:
  static QString telemetryKey(const QString& name) { return "telemetry_last_at_" + name; }

  const Clock& m_clock;
  PreferenceStore& m_store;
  QHash<QString, DateTime> m_marks;
};

inline constexpr Provider<ThrottleStore> throttleStoreProvider{"throttleStoreProvider"};

}  // namespace vesk
