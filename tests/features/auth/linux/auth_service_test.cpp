#include "features/auth/data/auth_service.h"

#include "features/auth/data/device_registration.h"
#include "sandbox/service/demo_data.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using sandbox::detailResponse;
using sandbox::jsonResponse;

const QString kMe = "/api/user/me";
const QString kRegister = "/api/auth/device-register";
const QString kRefresh = "/api/auth/refresh-token";

struct AuthServiceTest : ServiceFixture {
  Task<AuthorizedResponse> askWhoIAm() {
    return auth().withReauth([this] { return auth().get(kMe); });
  }
};

TEST_F(AuthServiceTest, RefusedTokensShareOneRegistrationAndAreSentAgain) {
  signInAsDemo();
  service.state()->accounts.revokeTokens();
  service.script({.path = kRegister, .held = true});

  const QList requests{askWhoIAm(), askWhoIAm(), askWhoIAm()};
  ASSERT_TRUE(
      runUntil([&] { return service.journal(kMe).size() == 3 && !service.journal(kRegister).isEmpty(); }));
  ASSERT_TRUE(waitForNetwork());
  service.release();

  for (const auto& answer : run(whenAll(requests))) {
    EXPECT_EQ(field(jsonBody(answer.response), "email"), sandbox::kDemoEmail);
  }
  ASSERT_EQ(service.journal(kRegister).size(), 1);
  const sandbox::Request registration = service.journal(kRegister).first();
  EXPECT_EQ(registration.json()["no_create"], true);
  EXPECT_FALSE(registration.headers.contains("authorization"));
  EXPECT_EQ(service.journal(kMe).last().headers["x-client"], "app");
}

TEST_F(AuthServiceTest, ASecondRefusalStands) {
  ASSERT_EQ(run(get(deviceRegistrationProvider).deviceRegister()), std::nullopt);
  service.script({.path = kMe, .response = detailResponse(401, "No")});

  const AuthorizedResponse answer = run(askWhoIAm());
  EXPECT_EQ(field(jsonBody(answer.response), "detail"), "No");
  EXPECT_FALSE(answer.reauthRequired);
  EXPECT_EQ(service.journal(kMe).size(), 2);
}

TEST_F(AuthServiceTest, ReauthNeverAdoptsAnotherAccount) {
  EXPECT_EQ(run(auth().reauth()), kReauthRequired);
  EXPECT_TRUE(service.journal().isEmpty());

  signInAsDemo();
  await(session().saveAuth("dead", "somebody.else@vesk.example"));
  EXPECT_TRUE(run(askWhoIAm()).reauthRequired);
  EXPECT_FALSE(run(auth().refreshToken()));
  EXPECT_EQ(session().token(), "dead");
  EXPECT_TRUE(session().isSessionExpired());
}

TEST_F(AuthServiceTest, LateAnswersDoNotTouchANewerSession) {
  for (const QString& path : {kRefresh, kRegister, kMe}) {
    signInAsDemo();
    if (path != kRefresh) service.state()->accounts.revokeTokens();
    const qsizetype before = service.journal(path).size();
    service.script({.path = path, .held = true, .times = 1});
    const Task<void> operation = spawn(*client, [&]() -> Task<void> {
      if (path == kRefresh) {
        EXPECT_FALSE(co_await auth().refreshToken());
      } else {
        const AuthorizedResponse answer = co_await askWhoIAm();
        EXPECT_TRUE(hasStatus(answer.response, 401) && !answer.reauthRequired);
      }
    });
    ASSERT_TRUE(runUntil([&] { return service.journal(path).size() > before; }));

    await(session().saveAuth("newer", "new@vesk.example"));
    service.release();
    run(operation);
    EXPECT_EQ(session().token(), "newer") << path;
  }
  for (const sandbox::Request& request : service.journal()) EXPECT_NE(request.bearerToken(), "newer");
}

TEST_F(AuthServiceTest, RefreshStoresTheNewTokenOrReportsOnceInSixHours) {
  signInAsDemo();
  const auto first = session().token();
  EXPECT_TRUE(run(auth().refreshToken()));
  EXPECT_NE(session().token(), first);

  service.script({.path = kRefresh, .response = jsonResponse({{"access_token", ""}})});
  EXPECT_FALSE(run(auth().refreshToken()));
  runFor(5h);
  restart();
  EXPECT_FALSE(run(auth().refreshToken()));
  runFor(1min);
  EXPECT_TRUE(session().isLoggedIn());
  ASSERT_EQ(events("api_call_fail").size(), 1);
  EXPECT_EQ(events("api_call_fail")[0]["detail"]["stage"], "no_token");
}

TEST_F(AuthServiceTest, SignOutKeepsTheSessionOnlyWhenAsked) {
  await(session().saveAuth("token", "me@vesk.example"));
  preferences().setString(kCachedTierKey, "vip");
  await(session().logout());
  EXPECT_FALSE(session().isLoggedIn() || session().hasEmail() || preferences().containsKey(kCachedTierKey));

  EXPECT_EQ(await(session().quickLogin()), std::nullopt);
  EXPECT_EQ(session().token(), "token");
  EXPECT_EQ(session().email(), "me@vesk.example");
  EXPECT_FALSE(session().canQuickLogin());

  await(session().logout(false));
  EXPECT_EQ(await(session().quickLogin()), "no_session");
  EXPECT_EQ(session().rememberedEmail(), "me@vesk.example");
}

}  // namespace
}  // namespace vesk
