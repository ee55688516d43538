#include "features/profile/data/profile_repository.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/localization/translations.h"
#include "core/model/error_presenter.h"
#include "core/preferences/general_preferences.h"
#include "features/profile/data/subscription_downloader.h"
#include "features/profile/notifier/profiles_update_notifier.h"
#include "support/event_details.h"
#include "support/log_capture.h"
#include "support/plain_http_server.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

const QString kUuid = "0a1b2c3d-0000-4000-8000-000000000000";
const QByteArray kTokyo = "vless://id@127.0.0.2:1080#Tokyo";
const QByteArray kOsaka = "vless://id@127.0.0.3:1080#Osaka";

struct Profiles : testing::Test {
  Profiles() {
    EXPECT_TRUE(repository.init());
    serve(kTokyo);
  }

  void serve(const QByteArray& body, int status = 200) {
    server.answers = {PlainHttpServer::answer(status, body)};
  }
  ProfileResult<> upsert(const QString& path, const UpsertOptions& options = {}) {
    return await(repository.upsertRemote(server.url(path), options));
  }
  QList<ProfileEntity> all() { return await(repository.allOrNone()); }
  QString config(const ProfileEntity& profile) { return await(repository.getRawConfig(profile.id)).value(); }
  QStringList files() const { return QDir(app.path("configs")).entryList(QDir::Files); }

  CoreContainer app;
  PlainHttpServer server;
  ProfileRepository& repository = app.get(profileRepositoryProvider);
};

TEST_F(Profiles, AnAddressIsMatchedLiterallyOrByItsUuid) {
  for (const char* path : {"/sub/12", "/sub/1", "/s_b/1", "/SUB/1", "/sub/2?flag=1", "/sub/2"})
    ASSERT_TRUE(upsert(path));
  ASSERT_TRUE(upsert("/old/" + kUuid, {.userOverride = {{.name = "Mine"}}}));
  ASSERT_TRUE(upsert("/last"));
  ASSERT_TRUE(upsert("/new/" + kUuid.toUpper()));

  QStringList paths;
  QSet<QString> names;
  for (const ProfileEntity& profile : all()) {
    paths.append(QUrl(profile.url).path() + (profile.active ? " active" : ""));
    names.insert(profile.name);
  }
  paths.sort();
  EXPECT_EQ(paths, (QStringList{"/SUB/1", "/last active", "/new/" + kUuid.toUpper(), "/s_b/1", "/sub/1",
                                "/sub/12", "/sub/2"}));
  EXPECT_TRUE(names.contains("Mine"));
  EXPECT_GE(names.size(), 6) << "a refreshed profile may take the plain name again";
}

TEST_F(Profiles, ABadAnswerLeavesTheStoredProfileAndItsFileUntouched) {
  ASSERT_TRUE(upsert("/sub/" + kUuid));
  const ProfileEntity before = all().first();
  const QString file = config(before);
  const LogCapture log;
  const struct {
    QByteArray body;
    int status;
    const char* failure;
  } cases[] = {
      {" \n", 200, "empty response from http://127.0.0.1:"},
      {"\n<!DOCTYPE html>", 200, "HTML / Cloudflare challenge from"},
      {"Too many requests", 200, "error: Too many requests"},
      {kOsaka, 403, "HTTP 403 from"},
      {"\xff\xfe", 200, "not UTF-8"},
      {"{broken", 200, "ProfileFailure.invalidConfig("},
      {QByteArray(SubscriptionDownloader::kSizeLimit + 1, 'a'), 200, "too large"},
  };
  for (const auto& [body, status, failure] : cases) {
    serve(body, status);
    app.clock.advance(1s);
    const auto result = upsert("/sub/" + kUuid);
    ASSERT_FALSE(result) << failure;
    EXPECT_TRUE(result.error().message().contains(failure)) << result.error().message();
    EXPECT_FALSE(result.error().message().contains(kUuid));
    EXPECT_EQ(all(), QList{before});
    EXPECT_EQ(config(before), file);
    EXPECT_EQ(files(), QStringList{before.id + ".json"});
  }
  EXPECT_FALSE(log.text.contains(kUuid)) << log.text;
  EXPECT_TRUE(eventually([&] { return queuedDetails(app.preferences(), "sub_import_fail").size() == 7; }));
}

TEST_F(Profiles, LinksInsideAreExpandedAndLearnNothingOfTheDevice) {
  PlainHttpServer linked;
  linked.answers = {PlainHttpServer::answer(200, kOsaka + '\n')};
  PlainHttpServer missing;
  missing.answers = {PlainHttpServer::answer(404)};
  serve("  " + kTokyo + "\r\n" + linked.url().toUtf8() + "\r\n" + missing.url().toUtf8());

  ASSERT_TRUE(upsert("/sub"));

  const ProfileEntity profile = all().first();
  EXPECT_TRUE(config(profile).contains("Tokyo") && config(profile).contains("Osaka"));
  EXPECT_EQ(files(), QStringList{profile.id + ".json"});
  for (const QByteArray& request : server.requests + linked.requests) {
    EXPECT_TRUE(request.contains("x-client: app") && request.contains("kestrinnextx/") &&
                request.contains("x-ipv6: "));
    EXPECT_FALSE(request.contains("x-device-id")) << request.toStdString();
  }
}

TEST_F(Profiles, ACancelDuringTheExpansionStoresNothing) {
  PlainHttpServer silent;
  silent.answers = {""};
  silent.staysOpen = true;
  serve(kTokyo + '\n' + silent.url().toUtf8());
  const CancelToken token;
  const auto import = repository.upsertRemote(server.url("/sub"), {.cancelToken = token});
  ASSERT_TRUE(eventually([&] { return !silent.requests.isEmpty(); }));

  token.cancel();

  EXPECT_EQ(await(import).error().kind(), ProfileFailure::Kind::cancelByUser);
  EXPECT_TRUE(all().isEmpty());
  EXPECT_EQ(files(), QStringList());
}

TEST_F(Profiles, OverlappingWritesMakeOneWholeProfile) {
  const QString url = server.url("/sub");
  await(whenAll(repository.upsertRemote(url), repository.upsertRemote(url)));
  ASSERT_EQ(all().size(), 1);

  const ProfileEntity profile = all().first();
  const auto writes =
      await(whenAll(QList{repository.offlineUpdate(profile, kOsaka), repository.upsertRemote(url),
                          repository.offlineUpdate(profile, "{broken")}));
  EXPECT_TRUE(writes[0] && writes[1] && !writes[2]);
  EXPECT_EQ(files(), QStringList{profile.id + ".json"});
}

TEST_F(Profiles, DeletingTakesEveryFileAlongAndPromotesAnother) {
  EXPECT_EQ(presentShortError(t(), asError(await(repository.addLocal("{broken")).error())),
            t().errors.profiles.invalidConfig);
  ASSERT_TRUE(await(repository.addLocal(kTokyo)) && await(repository.addLocal(kOsaka)));
  const ProfileEntity osaka = all().first();
  for (const char* suffix : {".isp.json", ".json.cdn-edges"})
    replaceFile(app.path("configs/" + osaka.id + suffix), "x");
  removeFile(app.path("configs/" + osaka.id + ".json"));

  EXPECT_TRUE(await(repository.deleteById(osaka.id, true)));

  ASSERT_EQ(all().size(), 1);
  EXPECT_TRUE(all().first().active && all().first().name == "Tokyo");
  EXPECT_EQ(files(), QStringList{all().first().id + ".json"});
  EXPECT_EQ(await(repository.offlineUpdate(osaka, kOsaka)).error().kind(), ProfileFailure::Kind::notFound);

  // The caller thinks it inactive: it became the active one after the caller looked.
  ASSERT_TRUE(await(repository.addLocal(kOsaka)));
  const ProfileEntity activeOsaka = all().first();
  ASSERT_TRUE(activeOsaka.active);
  EXPECT_TRUE(await(repository.deleteById(activeOsaka.id, false)));
  ASSERT_EQ(all().size(), 1);
  EXPECT_TRUE(all().first().active);
}

TEST_F(Profiles, TheScheduleRefreshesOnlyWhatIsDue) {
  ASSERT_TRUE(upsert("/default"));
  ASSERT_TRUE(upsert("/daily", {.userOverride = {{.updateInterval = 24}}}));
  ASSERT_TRUE(upsert("/never", {.userOverride = {{.isAutoUpdateDisable = true}}}));
  ASSERT_TRUE(await(repository.addLocal(kOsaka)));
  auto& schedule = app.get(foregroundProfilesUpdateNotifierProvider);
  const auto fetchedBy = [&](const Task<void>& run) {
    server.requests.clear();
    await(run);
    QStringList paths;
    for (const QByteArray& request : server.requests) paths.append(request.split(' ').value(1));
    paths.sort();
    return paths;
  };

  app.clock.advance(5h + 50min);
  EXPECT_EQ(fetchedBy(schedule.nudge()), QStringList());
  app.clock.advance(14min);
  EXPECT_EQ(fetchedBy(schedule.nudge()), QStringList()) << "too soon";
  app.clock.advance(1min);
  EXPECT_EQ(fetchedBy(schedule.nudge()), QStringList{"/default"})
      << "the run that was too soon does not count";
  EXPECT_EQ(fetchedBy(schedule.trigger()), (QStringList{"/daily", "/default", "/never"}));

  server.requests.clear();
  app.clock.advance(6h);
  await(app.get(Preferences::introCompleted).update(true));
  EXPECT_TRUE(eventually([&] { return server.requests.size() == 1; }))
      << "the worker runs by itself after the intro";
}

}  // namespace
}  // namespace vesk
