#include "platform/process_usage.h"

#include <windows.h>

#include <psapi.h>

namespace vesk {

ProcessUsage ProcessUsage::now() {
  PROCESS_MEMORY_COUNTERS memory{};
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) return {};
  return {.residentBytes = static_cast<qint64>(memory.WorkingSetSize)};
}

}  // namespace vesk
