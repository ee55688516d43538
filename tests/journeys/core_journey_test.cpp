// The bridge against the real library: loading it, carrying traffic, and what goes wrong on the way.
#include <gmock/gmock.h>

#include "core/notification/in_app_notification_controller.h"
#include "kestrincore/core_grpc_auth.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

TEST(CoreJourney, LoadsStartsCarriesTrafficAndStops) {
  CoreContainer app;
  const Json setup = app.core.journal("setup").at(0);
  EXPECT_EQ(setup["mode"], 3);
  EXPECT_EQ(setup["debug"], 0);
  EXPECT_EQ(QDir(toText(setup["tempDir"])), app.directories.tempDir);

  QList<CoreState> states;
  const Owner watching;
  // Repeats of a state are dropped, so the list holds only the changes.
  app.service.watchStatus().listen(watching, [&](const CoreStatus& status) {
    if (states.isEmpty() || states.last() != status.state) states.append(status.state);
  });
  app.core.addNode("🇯🇵 Tokyo§nid=1");
  app.core.addNode("Paris");
  ASSERT_TRUE(await(app.start()));

  ASSERT_TRUE(await(app.service.selectOutbound("select", "🇯🇵 Tokyo§nid=1")));
  // The nodes leave from different loopback addresses, and the witness answers with the one it
  // saw. This shows which node carried the request, here through the mixed port and below through
  // the control port.
  EXPECT_EQ(getThroughProxy(app.core.ports.mixed, app.core.witness.url()), "127.0.0.2");
  ASSERT_TRUE(await(app.service.selectOutbound("select", "Paris")));
  EXPECT_EQ(getThroughProxy(app.core.ports.control, app.core.witness.url()), "127.0.0.3");

  // Forgets the states of the start, so that what is found below belongs to the stop. Status
  // arrives on its own, hence the wait.
  states.clear();
  ASSERT_TRUE(await(app.service.stop()));
  EXPECT_TRUE(eventually(
      [&] { return states.endsWith(CoreState::stopped) && states.contains(CoreState::stopping); }));
  // An empty answer means that the proxy no longer serves the port.
  EXPECT_EQ(getThroughProxy(app.core.ports.mixed, app.core.witness.url()), "");
}

TEST(CoreJourney, AWrongTokenIsRefused) {
  CoreContainer app;
  // A token of the right form with the wrong value, then none at all. Both a single call and a
  // stream must be refused.
  for (const QString& token : {CoreGrpcAuth::generateSecureTokenHex(), QString()}) {
    const CoreClient stranger(app, app.core.location.port, token);
    for (const ErrorPtr& error : {await(settled(stranger.stop())).error(),
                                  await(settled(stranger.coreInfoListener().first())).error()}) {
      EXPECT_EQ(asGrpcError(error).value().code(), GrpcCode::unauthenticated);
    }
  }
  // The refusal comes before the call is handled: no Stop was recorded.
  EXPECT_TRUE(app.core.journal("Stop").isEmpty());
}

TEST(CoreJourney, AMissingLibraryShowsItsFailureAndTheNextAttemptWorks) {
  const QTemporaryDir folder;
  TestContainer app;
  SandboxCore core(app);
  // Points the client at an empty folder and keeps the real one, which is needed again below.
  const QDir program(std::exchange(app.get(coreLocationProvider).libraryFolder, folder.path()));
  QStringList toasts;
  app.get(inAppNotificationControllerProvider).toasts().listen(app, [&](const auto& toast) {
    toasts << toast.message;
  });
  KestrinCoreService& service = app.get(kestrinCoreServiceProvider);

  // Not even from the current directory.
  const QString current = QDir::currentPath();
  // The real library lies in the current directory during this attempt, so a loader that searched
  // there would succeed and the test would fail. The old directory is restored straight after.
  QDir::setCurrent(program.path());
  await(service.init());
  QDir::setCurrent(current);
  ASSERT_EQ(toasts.size(), 1);
  EXPECT_TRUE(toasts[0].contains("vesk-core")) << toasts[0];
  EXPECT_FALSE(service.coreInterface().isInitialized());

  const QFileInfo library = program.entryInfoList({"vesk-core.so", "vesk-core.dll"}).at(0);
  ASSERT_TRUE(QFile::copy(library.filePath(), folder.filePath("kestrin-core." + library.suffix())));
  await(service.init());
  // Still one toast: the second attempt added no failure, and the restart signal has counted once.
  EXPECT_EQ(toasts.size(), 1);
  EXPECT_EQ(app.get(coreRestartSignalProvider).value().get(), 1);
  loadCoreLibrary(folder.path())("", "", "", 0, concat("127.0.0.1:", core.location.port).toUtf8(), "", 0, 0);
}

// The sandbox core cannot make a TUN device, so this mode fails inside the core. The same
// container then starts in proxy mode, which shows that the failed start leaves nothing in the
// way.
TEST(CoreJourney, ARefusedStartGivesItsFailureAndTheNextAttemptWorks) {
  CoreContainer app;
  app.core.addNode("Tokyo");
  await(app.get(ConfigOptions::serviceMode).update(ServiceMode::tun));
  EXPECT_EQ(await(app.start()).error().detail(),
            "startFailed - failed to start core START_SERVICE the sandbox core makes no TUN device");

  await(app.get(ConfigOptions::serviceMode).update(ServiceMode::proxy));
  ASSERT_TRUE(await(app.start()));
  EXPECT_EQ(getThroughProxy(app.core.ports.mixed, app.core.witness.url()), "127.0.0.2");
}

TEST(CoreJourney, ACoreThatGoesAwayGivesItsFailureAndTheNextAttemptWorks) {
  CoreContainer app;
  app.core.addNode("Tokyo");
  ASSERT_TRUE(await(app.start()));
  app.core.goAway();

  // With the core gone, a start and a restart fail, but a stop succeeds because nothing is left to
  // stop. The status must not stay at started.
  EXPECT_EQ(await(app.start()).error().detail(), "background core is not started yet!");
  EXPECT_EQ(app.service.currentStatus(), CoreStatus::stopped());
  EXPECT_FALSE(await(app.service.restart(app.core.writeConfig(), "test", true)));
  EXPECT_TRUE(await(app.service.stop()));

  // The service has to be initialised again before a start can reach a core.
  await(app.service.init());
  ASSERT_TRUE(await(app.start()));
  EXPECT_EQ(getThroughProxy(app.core.ports.mixed, app.core.witness.url()), "127.0.0.2");
}

// A core that restarts or stops can take the connection down before it answers, so a dropped call
// counts as success for these two.
TEST(CoreJourney, ADroppedConnectionCountsAsARestartOrAStop) {
  CoreContainer app;
  app.core.drop("Restart");
  app.core.drop("Stop");
  EXPECT_TRUE(await(app.service.restart("config", "test", true)));
  EXPECT_TRUE(await(app.service.stop()));
  // The call did reach the core, so the success was not given without asking it.
  EXPECT_TRUE(app.core.sees("Stop"));
}

}  // namespace
}  // namespace vesk
