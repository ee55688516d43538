// The end of the real process. Without a tray, the close button quits.

#include <QElapsedTimer>

#include "kestrincore/core_grpc_auth.h"
#include "sandbox/orders/core_orders.h"
#include "sandbox/service/service.h"
#include "support/probe_fixture.h"
#include "support/test_service.h"

namespace vesk {
namespace {

using ShellJourneyInItsProcess = ProbeFixture;

// Makes the core hang on Stop in a client that is already connected, then closes the window and
// times the exit. Exit code 0 shows that the process ended by itself.
TEST_F(ShellJourneyInItsProcess, QuitEndsItInAboutTwoSecondsEvenWhenTheCoreHangs) {
  const TestService service(1);
  const QProcess& program = launchClient(encodeJson(service->deployment()));
  ASSERT_TRUE(notes("connected"));
  // The fault starts with the first Stop and covers nine of them, so a repeated attempt would hang
  // as well.
  sandbox::giveCoreOrder(
      m_corePort, CoreGrpcAuth::loadOrCreateToken(m_folder.filePath("data")).toStdString(),
      R"({"order":"fault","method":"Stop","kind":"hang","code":0,"message":"","after":0,"times":9})");

  QElapsedTimer watch;
  watch.start();
  m_desktop.pressClose();
  EXPECT_EQ(exitCodeOf(program), 0);
  // An exit before two seconds would mean that the hanging Stop was not waited for.
  EXPECT_GE(watch.elapsed(), 2000) << "it waited for the core";
  EXPECT_LT(watch.elapsed(), 15000) << "with room for a busy machine";
  RecordProperty("milliseconds", int(watch.elapsed()));
}

}  // namespace
}  // namespace vesk
