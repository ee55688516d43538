#include <gmock/gmock.h>

#include <QTcpSocket>
#include <thread>

#include "base/files.h"
#include "core/preferences/general_preferences.h"
#include "kestrincore/core_grpc_auth.h"
#include "support/log_capture.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

using Kind = ConnectionFailure::Kind;

struct CoreService : testing::Test {
  CoreService() { app.core.addNode("Tokyo"); }

  void watchStatus() {
    app.service.watchStatus().listen(watching, [this](const CoreStatus& status) { statuses.append(status); });
  }
  bool publishes(const CoreStatus& status) {
    return eventually([&] { return statuses.contains(status); });
  }
  Task<CoreResult> restart() { return app.service.restart(app.core.writeConfig(), "test", false); }

  CoreContainer app;
  QList<CoreStatus> statuses;
  Owner watching;
};

TEST(CoreToken, IsKeptWhenWellFormedAndReplacedOtherwise) {
  const QTemporaryDir folder;
  const QString base = folder.filePath("not/yet");
  const QString path = base + "/.grpc_auth_token";
  const auto isPrivate = [&] { return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)); };
  const QString first = CoreGrpcAuth::loadOrCreateToken(base);
  EXPECT_THAT(first.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_EQ(CoreGrpcAuth::loadOrCreateToken(base), first);
  EXPECT_TRUE(isPrivate());

  replaceFile(path, QByteArray(40, 'A') + "\n");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_EQ(CoreGrpcAuth::loadOrCreateToken(base), QString(40, 'A'));
  EXPECT_TRUE(isPrivate());

  for (const QByteArray& bad :
       {QByteArray(31, 'a'), QByteArray(129, 'a'), QByteArray(20, 'a').append(' ').repeated(2)}) {
    replaceFile(path, bad);
    const QString token = CoreGrpcAuth::loadOrCreateToken(base);
    EXPECT_EQ(token.size(), 64);
    EXPECT_EQ(readFile(path), token.toLatin1());
  }
}

TEST(CoreSetup, GivesTheLibrarysOwnTextAndRunsOnceForOverlappingCallers) {
  CoreContainer app(CoreContainer::Setup::later);
  QTcpServer squatter;
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, app.core.location.port));
  QObject::connect(&squatter, &QTcpServer::newConnection, [&] { delete squatter.nextPendingConnection(); });
  EXPECT_TRUE(await(app.service.setup()).error().startsWith("listen tcp 127.0.0.1:"));
  EXPECT_THROW(await(app.service.watchStatus().first()), StateError);
  EXPECT_EQ(await(app.service.parseOutbounds("any")), std::nullopt);

  squatter.close();
  await(app.get(debugModeNotifierProvider).update(true));
  await(whenAll(app.service.init(), app.service.init()));
  ASSERT_EQ(app.core.journal("setup").size(), 1);
  EXPECT_EQ(app.core.journal("setup")[0]["debug"], 1);
}

TEST_F(CoreService, ASecondSetupReplacesTheListenersAndSparesACallInFlight) {
  ASSERT_TRUE(app.core.sees("LogListener") && app.core.sees("CoreInfoListener"));
  app.core.hang("Start");
  const auto starting = app.start();
  ASSERT_TRUE(app.core.sees("Start"));

  await(app.get(ConfigOptions::logLevel).update(OptionLogLevel::panic));
  await(app.service.init());
  EXPECT_TRUE(app.core.sees("streamClosed", 2));
  ASSERT_TRUE(app.core.sees("LogListener", 2));
  EXPECT_EQ(app.core.journal("LogListener")[0]["level"], "WARNING");
  EXPECT_EQ(app.core.journal("LogListener")[1]["level"], "FATAL");
  EXPECT_EQ(app.core.journal("setup").size(), 1);

  app.core.clearFaults();
  EXPECT_TRUE(await(starting));
}

TEST_F(CoreService, TheCoreJournalsTheTimeItSpentServingEachCallButNotItsStreams) {
  app.core.hang("Start");
  const auto starting = app.start();
  ASSERT_TRUE(app.core.sees("Start"));
  std::this_thread::sleep_for(300ms);
  app.core.clearFaults();
  ASSERT_TRUE(await(starting));

  std::map<std::string, std::vector<double>> served;
  for (const Json& entry : app.core.journal("served"))
    served[entry.at("method").get<std::string>()].push_back(entry.at("ms").get<double>());
  EXPECT_EQ(served["setup"].size(), 1);
  EXPECT_EQ(served["ChangeKestrinSettings"].size(), app.core.journal("ChangeKestrinSettings").size());
  ASSERT_EQ(served["Start"].size(), 1);
  EXPECT_GE(served["Start"][0], 300) << "the hold in the handler counts";
  EXPECT_LT(served["ChangeKestrinSettings"][0], 300);
  EXPECT_FALSE(served.contains("CoreInfoListener"));
}

TEST_F(CoreService, ARefusedStartIsAMissingPermissionOnlyWhenThatIsWhatTheCoreSays) {
  const auto failureOf = [&](const char* message) {
    app.core.refuse("Start", MessageType::startService, message);
    return await(app.start()).error();
  };
  EXPECT_EQ(failureOf("access denied"),
            ConnectionFailure::missingVpnPermission("failed to start core START_SERVICE access denied"));
  EXPECT_EQ(failureOf("root: denied").kind(), Kind::unexpected);
  await(app.get(Preferences::rootModeEnabled).update(true));
  EXPECT_EQ(failureOf("access denied").kind(), Kind::unexpected);

  app.core.refuse("Start", static_cast<MessageType>(99), "from a newer core");
  EXPECT_TRUE(await(app.start())) << "an unknown number reads as EMPTY";
  ASSERT_TRUE(await(app.start()));
  EXPECT_TRUE(await(app.start())) << "already started";
}

TEST_F(CoreService, AStartThatFailsAsACallIsReportedAndEndsStopped) {
  const auto failureOf = [&](const QString& message) {
    app.core.failCall("Start", GrpcCode::unknown, message);
    return await(app.start()).error();
  };
  EXPECT_EQ(failureOf("").detail(), "failed to start background core");
  EXPECT_EQ(failureOf(QString(1000, 'x')).detail(), "failed to start background core: " + QString(1000, 'x'));
  EXPECT_EQ(failureOf("open tun: Permission denied").kind(), Kind::missingVpnPermission);
  EXPECT_TRUE(app.service.currentStatus().isPlainStop());
  EXPECT_EQ(app.get(coreRestartSignalProvider).value().get(), 3);

  const QList<Json> events = app.clientEvents["core_start_fail"];
  ASSERT_EQ(events.size(), 3);
  EXPECT_EQ(events[0]["where"], "core_start_grpc");
  EXPECT_EQ(events[0]["err"], "empty");
  EXPECT_EQ(events[1]["err"], std::string(400, 'x'));
}

TEST_F(CoreService, RestartAndStopFailWithWhateverErrorTheCoreSends) {
  for (const GrpcCode code : {GrpcCode::unknown, GrpcCode::unavailable, GrpcCode::unauthenticated}) {
    app.core.failCall("Restart", code, "no restart");
    app.core.failCall("Stop", code, "no stop");
    EXPECT_EQ(await(restart()), fail("no restart"));
    EXPECT_EQ(await(app.service.stop()), fail("no stop"));
  }
  app.core.refuse("Restart", MessageType::errorParsingConfig, "bad");
  EXPECT_EQ(await(restart()), fail("ERROR_PARSING_CONFIG bad"));
}

TEST_F(CoreService, OptionsGoOutThreeTimesBeforeAStart) {
  ASSERT_TRUE(await(app.start()));
  const QList<Json> sent = app.core.journal("ChangeKestrinSettings");
  ASSERT_EQ(sent.size(), 3);
  EXPECT_FALSE(sent[0]["options"].contains("rules"));
  EXPECT_EQ(sent[0]["options"]["custom-rules"], Json::array());

  app.core.refuse("ChangeKestrinSettings", MessageType::unexpectedError, "no");
  app.core.failCall("ChangeKestrinSettings", GrpcCode::unavailable, "later");
  app.core.failCall("ChangeKestrinSettings", GrpcCode::unknown, "broken");
  EXPECT_EQ(await(app.service.changeOptions({})), fail("UNEXPECTED_ERROR no"));
  EXPECT_TRUE(await(app.service.changeOptions({})));
  EXPECT_THROW(await(app.service.changeOptions({})), GrpcError);
}

TEST_F(CoreService, APlainStopWithinARestartIsNotPublishedButACrashAndTheStreamsEndAre) {
  ASSERT_TRUE(await(app.start()));
  watchStatus();
  EXPECT_EQ(statuses.size(), 1) << "the latest status comes at once";
  ASSERT_TRUE(eventually([&] { return app.service.currentStatus() == CoreStatus::started(); }));

  statuses.clear();
  app.core.hang("Restart");
  const auto restarting = restart();
  ASSERT_TRUE(app.core.sees("Restart"));
  EXPECT_EQ(app.core.journal("Restart")[0]["delayStart"], true);
  app.core.crash(MessageType::empty, "");
  ASSERT_TRUE(eventually([&] { return app.service.currentStatus().isPlainStop(); }));
  EXPECT_EQ(statuses, QList{CoreStatus::stopping()});
  app.core.clearFaults();
  ASSERT_TRUE(await(restarting));

  app.core.crash(MessageType::alreadyStopped, "gone");
  EXPECT_TRUE(publishes(CoreStatus::stopped(CoreAlert::createService, "gone")));
  app.core.endStreams("CoreInfoListener");
  EXPECT_TRUE(publishes(CoreStatus::stopped({}, "")));
}

TEST_F(CoreService, LogMessagesReachTheirListenersWholeAndTheLogLineByLine) {
  const LogCapture log;
  const Task<LogMessage> heard = app.service.watchLogs().first();
  ASSERT_TRUE(app.core.sees("LogListener"));
  app.core.log(CoreLogLevel::info, "below the level");
  app.core.log(CoreLogLevel::fatal, "one\ntwo\n");
  EXPECT_EQ(await(heard).message, "one\ntwo\n");
  EXPECT_TRUE(log.text.contains("KestrinCoreService: one\nKestrinCoreService: two\nKestrinCoreService: \n"));
}

TEST_F(CoreService, ANewWatcherOfTheActiveGroupsBeginsWithTheLastList) {
  ASSERT_TRUE(await(app.start()));
  QList<OutboundGroupList> lists;
  app.service.watchActiveGroups().listen(watching,
                                         [&](const OutboundGroupList& list) { lists.append(list); });
  ASSERT_TRUE(eventually([&] { return lists.size() == 2; }));
  EXPECT_TRUE(lists[0].isEmpty());
  EXPECT_EQ(lists[1].at(0).items.at(0).groupSelectedTag, "Tokyo");
  watching.endLife();
  EXPECT_EQ(await(app.service.watchActiveGroups().first()), lists[1]);
}

TEST_F(CoreService, ValidationSetsUpACoreThatHasGone) {
  app.core.goAway();
  EXPECT_TRUE(await(app.service.validateConfigByPath(app.path("a.json"), app.core.writeConfig())));
  const Json full =
      parseJson(await(app.service.generateFullConfigByPath(app.path("a.json"))).value().toUtf8());
  EXPECT_EQ(full["outbounds"][0]["tag"], "select");
  EXPECT_TRUE(
      await(app.service.generateFullConfigByPath(app.path("b.json"))).error().startsWith("FAILED open "));
}

TEST_F(CoreService, ACallEndsAtItsDeadlineOrWithItsCaller) {
  const CoreClient& client = app.service.coreInterface().client();
  const auto codeOf = [](const auto& task) {
    return asGrpcError(await(settled(task)).error()).value().code();
  };
  app.core.hang("SelectOutbound");
  EXPECT_EQ(codeOf(client.selectOutbound("select", "Tokyo", 50ms)), GrpcCode::deadlineExceeded);

  app.core.hang("RecoverControl");
  const auto recovery = client.recoverControl(watching, {}, 10min);
  ASSERT_TRUE(app.core.sees("RecoverControl"));
  watching.endLife();
  EXPECT_EQ(codeOf(recovery), GrpcCode::cancelled);
}

TEST_F(CoreService, AClientMayGoWithCallsInFlight) {
  // The last call to end lets go of the channel, which then stops the thread of its calls.
  std::optional<Owner> owner(std::in_place);
  std::optional<CoreClient> client(std::in_place, &*owner, app.core.location.port,
                                   CoreGrpcAuth::loadOrCreateToken(app.directories.baseDir.path()));
  QStringList heard;
  client->coreInfoListener().listen(
      watching, [&](const CoreInfoResponse&) { heard.append("info"); },
      [&](const ErrorPtr& error) { heard.append(asGrpcError(error).value().detail()); },
      [&] { heard.append("end"); });
  app.core.hang("Stop");
  const Task<CoreInfoResponse> stop = client->stop();
  ASSERT_TRUE(app.core.sees("Stop") && app.core.sees("CoreInfoListener"));

  client.reset();
  owner.reset();
  EXPECT_EQ(asGrpcError(await(settled(stop)).error()).value().code(), GrpcCode::cancelled);
  app.core.endStreams("CoreInfoListener", GrpcCode::unavailable, "gone");
  ASSERT_TRUE(eventually([&] { return heard.endsWith("end"); }));
  EXPECT_EQ(heard.mid(heard.size() - 2), QStringList({"gone", "end"}));
}

}  // namespace
}  // namespace vesk
