// The service is reached through Windows' own TLS.
#include <gtest/gtest.h>

#include "features/account/data/user_info.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/device_registration.h"
#include "features/auth/data/sign_in.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/profile/data/account_subscription.h"
#include "support/win32/service_client.h"

namespace vesk {
namespace {

TEST(ServiceJourney, RegistersOverHttpsAndPassesAnUntrustedOriginBy) {
  ServiceClient client;
  client.control("/fault", {{"site", "origin1"}, {"fault", "untrustedCertificate"}});
  client.clock.letRun();
  const auto error = await(client.get(deviceRegistrationProvider).deviceRegister());
  client.control("/fault", {{"site", "origin1"}, {"fault", "none"}});
  ASSERT_EQ(error, std::nullopt);

  const QString deviceId = client.preferences().getString("vesk_device_id").value();
  QStringList sites;
  for (const Json& request : client.control("/journal")) {
    if (toText(request["body"]).contains(deviceId)) sites.append(toText(request["site"]));
  }
  EXPECT_FALSE(sites.isEmpty() || sites.contains("origin1"));
  EXPECT_TRUE(isUsableApiResponse(await(client.get(authServiceProvider).get("/api/user/me"))));
  EXPECT_TRUE(await(client.get(endpointDiscoveryProvider).tryChannels()));
}

TEST(ServiceJourney, SignsUpWithAMailedCode) {
  ServiceClient client;
  client.clock.letRun();
  SignIn& signIn = client.get(signInProvider);
  const QString email = concat("user", client.clock.now().milliseconds(), "@vesk.example");
  ASSERT_EQ(await(signIn.sendVerifyCode(email)).err, std::nullopt);
  const QString code = toText(client.control("/code?email=" + email)["code"]);
  ASSERT_EQ(await(signIn.registerAccount(email, "secret1", code)), std::nullopt);

  EXPECT_EQ(toText(await(client.get(userInfoProvider).getUserInfo()).value()["email"]), email);
  EXPECT_TRUE(await(client.get(accountSubscriptionProvider).getSubscription(60s)).value().contains("/sub/"));
}

}  // namespace
}  // namespace vesk
