// Guesses the user's country from the time zone and the locale, without asking the network.
#pragma once

#include "base/container.h"

namespace vesk {

struct RegionDetector {
  // Two upper-case letters; "US" when nothing points elsewhere.
  QString detect() const;

  int offsetMinutes = 0;
  QString zoneName;    // "Asia/Tehran", "MSK" or "China Standard Time".
  QString localeName;  // "zh-Hans-CN" or "fa_IR.UTF-8".
};

// With this machine's time zone and locale.
extern const Provider<RegionDetector> regionDetectorProvider;

}  // namespace vesk
