#include "platform/machine_info.h"

#include <windows.h>

#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QSysInfo>
#include <QThread>

#include "base/worker.h"

namespace vesk {
namespace {

constexpr int kQueryLimitMs = 10'000;

// Not from the environment, which would let an ordinary user choose what the elevated client runs.
QString queryTool() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return QString::fromWCharArray(folder, length) + "\\wbem\\WMIC.exe";
}

QString query(const QString& part, const QString& column) {
  const QString tool = queryTool();
  if (!QFile::exists(tool)) return {};
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(tool, {part, "get", column});
  if (!process.waitForFinished(kQueryLimitMs)) return {};
  // The tool writes the system's code page, or UTF-16 behind a byte order mark.
  const QByteArray output = process.readAllStandardOutput();
  QStringDecoder decoder(QStringDecoder::encodingForData(output).value_or(QStringDecoder::System));
  return QString(decoder(output)).trimmed();
}

QString readWindowsMachineGuid() {
  wchar_t guid[256];
  DWORD size = sizeof guid;
  const LSTATUS status =
      RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                   RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, guid, &size);
  return status == ERROR_SUCCESS ? QString::fromWCharArray(guid).trimmed() : QString();
}

class WindowsMachineInfo : public MachineInfo {
public:
  Task<MachineFacts> read() override {
    return m_worker.run([] {
      return MachineFacts{.osVersion = QSysInfo::prettyProductName() + ' ' + QSysInfo::kernelVersion(),
                          .processors = QThread::idealThreadCount(),
                          .hostName = QSysInfo::machineHostName(),
                          .baseboardSerials = query("baseboard", "serialnumber"),
                          .processorIds = query("cpu", "processorid"),
                          .diskSerials = query("diskdrive", "serialnumber"),
                          .machineGuid = readWindowsMachineGuid()};
    });
  }

private:
  Worker m_worker;
};

}  // namespace

constinit const Provider<MachineInfo> machineInfoProvider{"machineInfoProvider",
                                                          implementedBy<MachineInfo, WindowsMachineInfo>};

}  // namespace vesk
