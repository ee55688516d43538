// What the system says about the machine, as it says it. Whatever cannot be read is empty.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

struct MachineFacts {
  QString osVersion;
  int processors = 0;
  QString hostName;
  // Each is a column title and then a line for every part of that kind.
  QString baseboardSerials;
  QString processorIds;
  QString diskSerials;
  QString machineGuid;
};

class MachineInfo {
public:
  virtual ~MachineInfo() = default;

  virtual Task<MachineFacts> read() = 0;
};

extern const Provider<MachineInfo> machineInfoProvider;

}  // namespace vesk
