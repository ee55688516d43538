#include "platform/machine_info.h"

#include <QSysInfo>
#include <QThread>

namespace vesk {
namespace {

// Only root may read the serials.
class LinuxMachineInfo : public MachineInfo {
public:
  Task<MachineFacts> read() override {
    return readyTask(MachineFacts{.osVersion = QSysInfo::kernelVersion(),
                                  .processors = QThread::idealThreadCount(),
                                  .hostName = QSysInfo::machineHostName(),
                                  .machineGuid = QSysInfo::machineUniqueId()});
  }
};

}  // namespace

constinit const Provider<MachineInfo> machineInfoProvider{"machineInfoProvider",
                                                          implementedBy<MachineInfo, LinuxMachineInfo>};

}  // namespace vesk
