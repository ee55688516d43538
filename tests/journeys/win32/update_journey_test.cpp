#include <gtest/gtest.h>

#include "base/files.h"
#include "features/app_update/data/windows_update_service.h"
#include "support/fake_host.h"
#include "support/win32/service_client.h"

namespace vesk {
namespace {

TEST(UpdateJourney, TheInstallerIsStartedWithItsSwitchesAndTheClientEnds) {
  ServiceClient client;
  const auto host = std::make_shared<FakeHost>();
  client.override(hostProvider, host);
  const QString folder = QCoreApplication::applicationDirPath();
  // Not announced, since the other tests share the service.
  client.control("/release",
                 {{"version", "1.6.47"},
                  {"program", readFile(folder + "/vesk_sandbox_installer.exe").toBase64().toStdString()},
                  {"announce", false}});

  EXPECT_EQ(await(client.get(windowsUpdateServiceProvider).downloadAndInstall("1.6.47", "", {})),
            WindowsUpdateOutcome::installed);

  const QString record = client.directories.tempDir.filePath("vesk_update/installer_arguments.txt");
  ASSERT_TRUE(eventually([&] { return QFileInfo(record).size() > 0; }));
  EXPECT_EQ(
      QString(readFile(record)),
      concat(
          "/SILENT\n/SP-\n/SUPPRESSMSGBOXES\n/CLOSEAPPLICATIONS\n/FORCECLOSEAPPLICATIONS\n/NORESTART\n/DIR=",
          QDir::toNativeSeparators(folder), "\n"));
  client.clock.advance(600ms);
  EXPECT_TRUE(host->destroyed);
}

}  // namespace
}  // namespace vesk
