/*
 * Runs the account's user record and device list against the sandbox service, from a signed-in
 * demo account. Tests script answers or faults per path or origin, then compare what the caller
 * gets with what is cached, stored and journalled. They cover sharing of requests, falling back to
 * stored data, the session mark, and the way a request moves past failing origins.
 */
#include "core/localization/auth_i18n.h"
#include "core/network/control_plane_http.h"
#include "features/account/data/account_devices.h"
#include "features/account/data/user_info.h"
#include "support/linux/service_fixture.h"
#include "support/plain_http_server.h"

namespace vesk {
namespace {

using namespace sandbox;

const QString kMe = "/api/user/me";

struct AccountTest : ServiceFixture {
  AccountTest() { signInAsDemo(); }
  UserInfo& user() { return get(userInfoProvider); }
  AccountDevices& devices() { return get(accountDevicesProvider); }
};

TEST_F(AccountTest, ReadersShareOneRequestForThirtySeconds) {
  run(whenAll(user().getUserInfo(), user().getUserInfo()));
  client->clock.advance(29s);
  run(user().getUserInfo());
  // Two readers at once and one 29 s later made a single request.
  EXPECT_EQ(service.journal(kMe).size(), 1);
  client->clock.advance(1s);
  // At 30 s the record is stale. The forced read does not join the ordinary one, so two more
  // requests make 3.
  run(whenAll(user().getUserInfo(), user().getUserInfo(Refresh::force)));
  EXPECT_EQ(service.journal(kMe).size(), 3);
}

TEST_F(AccountTest, TheStatusFollowsTierAndExpiry) {
  using enum UserTierStatus;
  const std::optional<QString> past = "2020-01-01T00:00:00";
  // The rows run in order and build on each other: the trial record names no expiry and keeps the
  // past one from the row before, while the free record clears it. A date that cannot be read,
  // such as "soon", does not expire the plan. The upper-case tier gives status "free" although its
  // tier status is svip.
  const std::tuple<Json, QString, std::optional<QString>, UserTierStatus> steps[] = {
      {{{"tier", "vip"}, {"expire_date", "soon"}}, "paid", "soon", vip},
      {{{"tier", "svip"}, {"expire_date", past}}, "expired", past, expired},
      {{{"tier", "trial"}}, "expired", past, free},
      {{{"tier", "SVIP"}, {"expire_date", "2999-01-01"}}, "free", "2999-01-01", svip},
      {{{"tier", "free"}}, "free", std::nullopt, free},
  };
  for (const auto& [record, status, expiry, tierStatus] : steps) {
    answer(kMe, jsonResponse(record));
    // Forced, because the record just fetched would otherwise be reused.
    run(user().getUserInfo(Refresh::force));
    EXPECT_EQ(std::tuple(user().cachedStatus(), user().cachedExpireDate(), user().cachedTierStatus()),
              std::tuple(status, expiry, tierStatus))
        << record;
  }
}

TEST_F(AccountTest, FallsBackToWhatIsStoredAndMarksADeadSession) {
  const auto record = run(user().getUserInfo());
  // An array is no user record, so the one held in memory is returned.
  answer(kMe, jsonResponse(Json::array()));
  EXPECT_EQ(run(user().getUserInfo(Refresh::force)), record);
  preferences().remove(kCachedUserInfoKey);
  // With the stored record gone, only the tier and the expiry date, kept separately, can be put
  // together again.
  const Json cached{{"tier", "vip"}, {"expire_date", record.value()["expire_date"]}};
  EXPECT_EQ(run(user().getUserInfo(Refresh::force)), cached);
  EXPECT_FALSE(session().isSessionExpired());

  answer(kMe, detailResponse(401, "Not authenticated"));
  // A 401 marks the session as expired. The next accepted request lifts the mark, even though its
  // body is unusable.
  run(user().getUserInfo(Refresh::force));
  EXPECT_TRUE(session().isSessionExpired());
  answer(kMe, jsonResponse(Json::array({1})));
  EXPECT_EQ(run(user().getUserInfo(Refresh::force)), cached) << "the session is taken, the body is not";
  EXPECT_FALSE(session().isSessionExpired());
}

TEST_F(AccountTest, ALateRecordOfTheFormerAccountIsDropped) {
  const auto reading = [&] { return user().getUserInfo(); };
  // The account signs out while the record is on its way; nothing of it may reach the caller, the
  // cache or the preferences.
  EXPECT_EQ(runAcrossSignOut(kMe, reading), std::nullopt);
  EXPECT_FALSE(user().cachedUserInfo() || preferences().containsKey(kCachedTierKey));
}

TEST_F(AccountTest, RemovesADevicePastBrokenOriginsAndAnOldToken) {
  service.state()->accounts.revokeTokens();
  service.setFault("origin1", Fault::blockPage);
  service.setFault("origin2", Fault::serverError);
  // nullopt means no error text: the removal got past two failing origins and the revoked token.
  EXPECT_EQ(run(devices().removeDevice("demo-phone")), std::nullopt);
  EXPECT_EQ(run(devices().getDevices()).value()["devices"].size(), 2);
  EXPECT_EQ(run(devices().clearAllDevices()).value()["devices_cleared"], 2);
}

TEST_F(AccountTest, ADeviceIsRemovedDirectlyAlsoWhileConnected) {
  PlainHttpServer core;
  get(controlPlaneHttpProvider).setEndpointProxyPort(core.port());
  // A DELETE through endpointRequest throws while a proxy port is set, so the removal has to go
  // directly.
  EXPECT_EQ(run(devices().removeDevice("demo-phone")), std::nullopt);
  EXPECT_TRUE(core.requests.isEmpty());
  EXPECT_EQ(service.journal("/api/user/devices/demo-phone").value(0).method, "DELETE");
}

TEST_F(AccountTest, ADeviceIdStaysOneSegmentOfThePath) {
  // Escaping leaves ".." as it is, and it would climb out of the path, so it is refused before any
  // request. In "../me?x" the slash and the question mark are escaped, and the service sees one
  // odd id.
  EXPECT_EQ(run(devices().removeDevice("..")), serviceText("dmOpFailed"));
  EXPECT_TRUE(service.journal().isEmpty());
  EXPECT_EQ(run(devices().removeDevice("../me?x")), "No such device");
  EXPECT_EQ(sitesAsked("/api/user/devices/..%2Fme%3Fx"), QStringList{"origin1"});

  // With every origin failing, the text names the status code; when they all hang, it is the
  // network message.
  service.setFault(kBuiltInOrigins, Fault::serverError);
  EXPECT_EQ(run(devices().removeDevice("a")), statusText("errOpCode", 503));
  service.setFault(kBuiltInOrigins, Fault::hang);
  EXPECT_EQ(run(devices().removeDevice("a")), serviceText("errNetShort"));
}

}  // namespace
}  // namespace vesk
