// The account's subscription as a profile: imported, refreshed, pruned, and stood in for by the fallback.
#include "features/profile/notifier/auto_sub_import.h"

#include <gtest/gtest.h>

#include "app/post_start_tasks.h"
#include "core/preferences/preference_store.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/data/fallback_profile.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/update_profile_notifier.h"
#include "support/plain_http_server.h"
#include "support/sandbox_core.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(AutoSubImport, PrunesAndSignsOutOnlyTheAccountsOwnSubscriptions) {
  WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  ProfileRepository& profiles = app.get(profileRepositoryProvider);
  PlainHttpServer provider;
  provider.answers = {PlainHttpServer::answer(200, "vless://id@127.0.0.2:1080#Elsewhere")};
  const QString foreign = provider.url("/sub/0a1b2c3d-0000-4000-8000-000000000000");
  ASSERT_TRUE(await(profiles.upsertRemote(foreign, {.activateIfNew = false})));

  const auto urls = [&] {
    QStringList found;
    for (const ProfileEntity& profile : await(profiles.allOrNone())) found << profile.url;
    return found;
  };
  AutoSubImport& import = app.get(autoSubImportProvider);
  ASSERT_TRUE(await(import.forceImport()));
  EXPECT_EQ(urls().size(), 2);
  EXPECT_TRUE(urls().contains(foreign));

  await(import.clearAllSubProfiles());
  EXPECT_EQ(urls(), QStringList{foreign});
}

// The fallback is active while the account's subscription is stored too: refreshing the fallback brings the
// account's subscription, which must then win over the row that was active.
TEST(UpdateProfile, ActivatesTheRefreshedSubscriptionRatherThanTheStaleActiveRow) {
  WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  const QString subscription = app.get(activeProfileProvider).profile().get()->url;
  ProfileRepository& profiles = app.get(profileRepositoryProvider);
  const QString fallback = await(FallbackNodes::collect(app)).subscriptionUrl();
  ASSERT_TRUE(await(profiles.upsertRemote(fallback)));
  // The table, not the watched state, which may not show the write yet.
  const auto stale = await(app.get(activeProfileProvider).future());
  ASSERT_TRUE(stale && isBootstrapProfile(*stale));

  await(app.get(updateProfileNotifierProvider).updateProfile(*stale));
  const auto active = await(app.get(activeProfileProvider).future());
  ASSERT_TRUE(active);
  EXPECT_EQ(active->url, subscription);
}

// With the service out of reach and another, inactive profile stored.
TEST(PostStartTasks, TheFallbackIsActivatedByItsAddressAndOnlyOnceItIsIn) {
  for (const bool importable : {false, true}) {
    CoreContainer app;
    app.clock.letRun();
    app.core.addNode("vesk-boot-n1-jp");
    const QByteArray node = app.core.subscription();
    app.deployment.builtinFallbackNodes = {importable ? QString(node) : "not a share link"};
    ProfileRepository& profiles = app.get(profileRepositoryProvider);
    ASSERT_TRUE(profiles.init());
    PlainHttpServer provider;
    provider.answers = {PlainHttpServer::answer(200, node)};
    ASSERT_TRUE(await(profiles.upsertRemote(provider.url("/mine"), {.activateIfNew = false})));

    await(postSplashTasks(app, readyTask(std::optional<QString>()), readyTask()));
    QStringList active;
    for (const ProfileEntity& profile : await(profiles.allOrNone())) {
      if (profile.active) active << (isBootstrapProfile(profile) ? "fallback" : profile.url);
    }
    EXPECT_EQ(active, importable ? QStringList{"fallback"} : QStringList()) << importable;
    EXPECT_EQ(app.preferences().get("bootstrap_imported") == true, importable);
  }
}

// The address is waited for a second; one that comes later is none, although the core is still awaited.
TEST(PostStartTasks, AnAddressThatArrivesAfterItsSecondIsNotAdded) {
  CoreContainer app;
  app.clock.letRun();
  app.core.addNode("vesk-boot-n1-jp");
  app.deployment.builtinFallbackNodes = {QString(app.core.subscription())};
  ProfileRepository& profiles = app.get(profileRepositoryProvider);
  ASSERT_TRUE(profiles.init());
  PlainHttpServer provider;
  provider.answers = {PlainHttpServer::answer(200, app.core.subscription())};
  const QString address = provider.url("/sub/late");

  const auto arriving = [](Clock& clock, QString url) -> SubscriptionTask {
    co_await clock.delay(1500ms);
    co_return url;
  };
  const Task<void> tasks = postSplashTasks(app, arriving(app.clock, address), app.clock.delay(3s));
  app.clock.advance(3s);
  await(tasks);
  QStringList urls;
  for (const ProfileEntity& profile : await(profiles.allOrNone())) {
    urls << (isBootstrapProfile(profile) ? "fallback" : profile.url) + (profile.active ? " (active)" : "");
  }
  EXPECT_EQ(urls, QStringList{"fallback (active)"});
}

}  // namespace
}  // namespace vesk
