#include "platform/machine_info.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "platform/clipboard.h"
#include "support/test_container.h"

#include <windows.h>

namespace vesk {
namespace {

TEST(MachineInfo, ReadsTheRegistryAndRunsWindowsOwnToolWhateverTheEnvironmentSays) {
  TestContainer container;
  const QByteArray systemRoot = qgetenv("SystemRoot");
  qputenv("SystemRoot", container.folder->path().toLocal8Bit());
  const MachineFacts machine = await(container.get(machineInfoProvider).read());
  qputenv("SystemRoot", systemRoot);

  const QSettings registry(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Cryptography)",
                           QSettings::Registry64Format);
  EXPECT_EQ(machine.machineGuid.size(), 36);
  EXPECT_EQ(machine.machineGuid, registry.value("MachineGuid").toString());
  EXPECT_TRUE(machine.processorIds.startsWith("ProcessorId", Qt::CaseInsensitive)) << machine.processorIds;
  EXPECT_GE(machine.processorIds.count('\n'), 1);
  EXPECT_FALSE(machine.hostName.isEmpty() || machine.osVersion.isEmpty());
}

TEST(Clipboard, ReadsAndClearsTheSystemsText) {
  constexpr wchar_t kText[] = L"邀请码：AB12cd";
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, sizeof kText);
  std::memcpy(GlobalLock(data), kText, sizeof kText);
  GlobalUnlock(data);
  ASSERT_TRUE(eventually([] { return OpenClipboard(nullptr) != 0; }));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, data);
  CloseClipboard();

  TestContainer container;
  Clipboard& clipboard = container.get(clipboardProvider);
  EXPECT_EQ(await(clipboard.text()), "邀请码：AB12cd");
  await(clipboard.clear());
  EXPECT_EQ(await(clipboard.text()), "");
}

}  // namespace
}  // namespace vesk
