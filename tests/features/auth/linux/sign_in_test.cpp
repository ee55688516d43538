#include "features/auth/data/sign_in.h"

#include "core/localization/auth_i18n.h"
#include "features/account/data/user_info.h"
#include "features/auth/data/account_security.h"
#include "features/auth/data/device_registration.h"
#include "features/auth/data/install_id.h"
#include "features/auth/model/device_fingerprint.h"
#include "sandbox/service/demo_data.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

const QString kRegister = "/api/auth/device-register";
const QString kEmail = "new@vesk.example";

struct FakeMachine : MachineInfo {
  Task<MachineFacts> read() override { return readyTask(facts); }
  MachineFacts facts{"10.0", 8, "pc"};
};

struct SignInTest : ServiceFixture {
  SignIn& signIn() { return get(signInProvider); }
  AccountSecurity& security() { return get(accountSecurityProvider); }
  ErrorText registerDevice() { return run(get(deviceRegistrationProvider).deviceRegister()); }
  QString mailedCode() { return service.state()->mailedCodes.value(kEmail); }

  void startAsPaidDevice() {
    ASSERT_EQ(registerDevice(), std::nullopt);
    service.state()->accounts.withDevice(getInstallId(*client))->grant("svip", 30);
    run(get(userInfoProvider).getUserInfo());
  }
};

TEST_F(SignInTest, TheDeviceKeepsItsIdentityThroughAChangeOfHardware) {
  const auto machine = std::make_shared<FakeMachine>();
  client->override(machineInfoProvider, machine);
  registerDevice();
  machine->facts.hostName = "renamed";
  registerDevice();

  const QString id = getInstallId(*client);
  const QString hardware = shortHash("10.0|8|pc");
  const Json expected{{"device_id", id},
                      {"hw_fingerprint", shortHash(id + '|' + hardware)},
                      {"hw_raw", shortHash(hardware)},
                      {"platform", "windows"}};
  ASSERT_EQ(service.journal(kRegister).size(), 2);
  for (const Request& request : service.journal(kRegister)) EXPECT_EQ(request.json(), expected);
}

TEST_F(SignInTest, ARefusedRegistrationSaysWhy) {
  answer(kRegister, detailResponse(429, "Too many devices"), 1);
  EXPECT_EQ(registerDevice(), "Too many devices");
  EXPECT_TRUE(get(deviceRegistrationProvider).wasRateLimited());
  answer(kRegister, detailResponse(403, ""), 1);
  EXPECT_EQ(registerDevice(), statusText("errRegister", 403));
  EXPECT_FALSE(get(deviceRegistrationProvider).wasRateLimited() || session().token());
}

TEST_F(SignInTest, OnlyAKnownDeviceTriesAgainOverARecoveryRoute) {
  get(recoveryHookProvider).registerRunner([](const std::function<Task<void>()>& work) { return work(); });
  answer(kRegister, htmlResponse(502, "Bad gateway"), 3);
  EXPECT_EQ(registerDevice(), statusText("errServer", 502));
  EXPECT_EQ(service.journal(kRegister).size(), 3);

  signInAsDemo();
  run(session().logout());
  answer(kRegister, htmlResponse(502, "Bad gateway"), 3);
  EXPECT_EQ(registerDevice(), std::nullopt);
  EXPECT_TRUE(session().isLoggedIn());
  EXPECT_EQ(service.journal(kRegister).last().json()["no_create"], true);
}

TEST_F(SignInTest, ALateRegistrationDoesNotUndoASignIn) {
  service.script({.path = kRegister, .held = true});
  const auto registering = get(deviceRegistrationProvider).deviceRegister();
  ASSERT_TRUE(waitForNetwork());
  signInAsDemo();
  const auto token = session().token();
  service.release();
  run(registering);
  EXPECT_EQ(session().token(), token);
}

TEST_F(SignInTest, RegistersWithTheMailedCode) {
  EXPECT_EQ(run(signIn().sendVerifyCode(kDemoEmail)).status, 409);
  EXPECT_EQ(run(signIn().sendVerifyCode(kEmail)), (DetailedResult{.status = 200}));
  EXPECT_EQ(run(signIn().registerAccount(kEmail, "secret1", "0")), "Wrong verification code");
  EXPECT_EQ(run(signIn().registerAccount(kEmail, "secret1", mailedCode())), std::nullopt);

  EXPECT_EQ(session().email(), kEmail);
  const Request request = service.journal("/api/auth/register").last();
  EXPECT_FALSE(request.json().contains("invite_code") || request.json().contains("device_id") ||
               request.headers.contains("x-client"));
}

TEST_F(SignInTest, AFailedSignInSaysWhyAndStoresNothing) {
  const std::pair<Response, QString> cases[] = {
      {detailResponse(400, "No"), "No"},
      {jsonResponse(Json::object(), 403), statusText("errLogin", 403)},
      {detailResponse(422, Json::array({"field"})), statusText("errServer", 422)},
      {htmlResponse(502, "Bad gateway"), statusText("errServer", 502)},
      {jsonResponse({{"access_token", ""}}), statusText("errServer", 200)},
  };
  for (const auto& [response, text] : cases) {
    answer("/api/auth/login", response);
    EXPECT_EQ(run(signIn().login(kDemoEmail, kDemoPassword)), text);
    EXPECT_FALSE(session().token() || session().email());
  }
}

TEST_F(SignInTest, APaidDeviceAccountTakesTheAddressInsteadOfBeingLeftBehind) {
  startAsPaidDevice();
  preferences().setString(kLocalOrdersKey, "[]");
  service.setFault(kBuiltInOrigins, Fault::refuse);
  EXPECT_EQ(run(signIn().login(kEmail, "secret1")), serviceText("errNet"));
  service.setFault(kBuiltInOrigins, Fault::none);
  EXPECT_EQ(run(signIn().login(kEmail, "secret1")), std::nullopt);

  EXPECT_TRUE(service.journal("/api/auth/login").isEmpty());
  EXPECT_EQ(run(get(userInfoProvider).getUserInfo()).value()["tier"], "svip");
  EXPECT_EQ(session().email(), kEmail);
  EXPECT_TRUE(preferences().containsKey(kLocalOrdersKey));
}

TEST_F(SignInTest, ARefusedBindingGoesOnToTheOrdinarySignIn) {
  startAsPaidDevice();
  preferences().setString(kLocalOrdersKey, "[]");
  answer("/api/auth/bind-email", detailResponse(409, "Taken"));
  EXPECT_EQ(run(signIn().login(kDemoEmail, kDemoPassword)), std::nullopt);
  EXPECT_EQ(run(get(userInfoProvider).getUserInfo()).value()["tier"], "vip");
  EXPECT_FALSE(preferences().containsKey(kLocalOrdersKey));
}

TEST_F(SignInTest, CodesLeadToOtherAccounts) {
  registerDevice();
  const QString recoveryCode = run(security().issueRecoveryCode()).value();
  EXPECT_EQ(run(get(userInfoProvider).getUserInfo()).value()["has_recovery_code"], false);
  EXPECT_EQ(run(security().confirmRecoveryCode(recoveryCode + ' ')), std::nullopt);
  EXPECT_EQ(run(get(userInfoProvider).getUserInfo()).value()["has_recovery_code"], true);

  service.state()->pairingCodes["123456"] = 1;
  EXPECT_EQ(run(signIn().pair(" 123456\n")), std::nullopt);
  EXPECT_EQ(session().email(), kDemoEmail);

  answer("/api/auth/recovery-code/claim", okResponse(), 1);
  EXPECT_EQ(run(signIn().claimRecoveryCode(recoveryCode)), serviceText("errPairResp"));
  EXPECT_EQ(session().email(), kDemoEmail);
  EXPECT_EQ(run(signIn().claimRecoveryCode(recoveryCode)), std::nullopt);
  EXPECT_TRUE(session().isLoggedIn() && !session().hasEmail());
  EXPECT_EQ(session().rememberedEmail(), kDemoEmail);
}

TEST_F(SignInTest, ChangesThePasswordAndDeletesTheAccountForGood) {
  signInAsDemo();
  preferences().setString(kLocalOrdersKey, "[]");
  EXPECT_EQ(run(security().changePassword("guess", "secret2")), "Wrong password");
  EXPECT_EQ(run(security().changePassword(kDemoPassword, "secret2")), std::nullopt);
  EXPECT_EQ(run(security().deleteAccount({"DELETE", "secret2", "other", "A note"})), std::nullopt);
  EXPECT_FALSE(session().isLoggedIn() || session().canQuickLogin() ||
               preferences().containsKey(kLocalOrdersKey));
}

TEST_F(SignInTest, ABlockPageIsNoSuccess) {
  signInAsDemo();
  service.setFault(kBuiltInOrigins, Fault::blockPage);
  const QString text = statusText("errServer", 200);
  EXPECT_EQ(run(signIn().sendVerifyCode(kEmail)).err, text);
  EXPECT_EQ(run(signIn().bindEmail(kEmail, "secret1", "1")).err, text);
  EXPECT_EQ(run(security().confirmRecoveryCode("A")), text);
  EXPECT_EQ(run(security().changePassword(kDemoPassword, "secret2")), text);
  EXPECT_EQ(run(security().deleteAccount({"DELETE", kDemoPassword})), text);
  EXPECT_EQ(session().email(), kDemoEmail);
}

}  // namespace
}  // namespace vesk
