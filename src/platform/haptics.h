// Touch feedback. A desktop has nothing to shake, so the system's own does nothing.
#pragma once

#include "base/container.h"

namespace vesk {

enum class HapticImpact { light, medium, heavy };

class Haptics {
public:
  virtual ~Haptics() = default;

  virtual void impact(HapticImpact) {}
};

inline constexpr Provider<Haptics> hapticsProvider{"hapticsProvider"};

}  // namespace vesk
