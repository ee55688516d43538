#include "features/auth/model/device_fingerprint.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(DeviceFingerprint, TakesTheSerialsOrElseAUsableGuid) {
  const QString guid = " {3F2504E0-4F89-11D3-9A0C-0305E82C3301} ";
  const std::pair<MachineFacts, QStringList> cases[] = {
      {{.baseboardSerials = "SerialNumber \r\r\nB1 ",
        .processorIds = "ProcessorId",
        .diskSerials = "SerialNumber\r\nD1\r\n \r\nD2",
        .machineGuid = guid},
       {"B1", "ProcessorId", "D2"}},
      {{.diskSerials = "SerialNumber", .machineGuid = guid}, {"mguid:3f2504e0-4f89-11d3-9a0c-0305e82c3301"}},
      {{.machineGuid = "00000000-0000-0000-0000-000000000001"}, {}},
      {{.machineGuid = "1234-5678-9abc-def"}, {}},
      {{.machineGuid = "3f2504e0-4f89-11d3-9a0c-0305e82c330z"}, {}},
      {{.machineGuid = "{}"}, {}},
  };
  for (const auto& [machine, parts] : cases) EXPECT_EQ(collectWindowsHardwareParts(machine), parts);

  EXPECT_EQ(shortHash("abc"), "ba7816bf8f01cfea414140de5dae2223");
  EXPECT_EQ(getHardwareFingerprint({"10.0", 8, "pc", "SerialNumber\nB1"}), shortHash("10.0|8|B1|pc"));
}

}  // namespace
}  // namespace vesk
