// What this process costs the machine.
#pragma once

#include <optional>

#include "base/date_time.h"

namespace vesk {

struct ProcessUsage {
  static ProcessUsage now();

  std::optional<Duration> cpuTime;  // User and system time together. Not measured on Windows.
  std::optional<qint64> residentBytes;
};

}  // namespace vesk
