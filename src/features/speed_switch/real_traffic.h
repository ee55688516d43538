// When data last really flowed, also in an earlier run. It tells a dead connection from an idle one.
#pragma once

#include "base/clock.h"

namespace vesk {

class PreferenceStore;

class RealTraffic {
public:
  explicit RealTraffic(Container& container);

  void markRealTraffic();
  std::optional<qint64> secondsSinceRealTraffic() const;

private:
  PreferenceStore& m_store;
  const Clock& m_clock;
  std::optional<DateTime> m_seen;
  std::optional<DateTime> m_persisted;
};

inline constexpr Provider<RealTraffic> realTrafficProvider{"realTrafficProvider"};

}  // namespace vesk
