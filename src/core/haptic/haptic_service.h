// Touch feedback, unless the user has turned it off.
#pragma once

#include "core/preferences/general_preferences.h"
#include "platform/haptics.h"

namespace vesk {

class HapticService {
public:
  explicit HapticService(Container& container)
      : m_enabled(container.get(Preferences::hapticFeedback).value()),
        m_haptics(container.get(hapticsProvider)) {}

  Observable<bool> enabled() const { return m_enabled; }

  void lightImpact() { impact(HapticImpact::light); }
  void mediumImpact() { impact(HapticImpact::medium); }
  void heavyImpact() { impact(HapticImpact::heavy); }

private:
  void impact(HapticImpact strength) {
    if (m_enabled.get()) m_haptics.impact(strength);
  }

  Observable<bool> m_enabled;
  Haptics& m_haptics;
};

inline constexpr Provider<HapticService> hapticServiceProvider{"hapticServiceProvider"};

}  // namespace vesk
