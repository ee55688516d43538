// From an empty data folder to an account and its nodes.
#include <QClipboard>
#include <QGuiApplication>

#include "app/bootstrap.h"
#include "core/utils/node_country.h"
#include "features/account/data/user_info.h"
#include "features/auth/data/install_id.h"
#include "features/auth/data/sign_in.h"
#include "features/nodes/data/node_catalogue.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/update_profile_notifier.h"
#include "sandbox/service/demo_data.h"
#include "support/fake_host.h"
#include "support/linux/service_fixture.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

using namespace sandbox;
using ServiceJourney = ServiceFixture;

// Reads the names from the configuration stored for the profile, not from the view. A tag carries
// its attributes after "§", so "Tokyo§nid=7" gives "Tokyo"; a tag without the sign is kept whole.
QStringList nodeNamesOf(TestContainer& client, const ProfileEntity& profile) {
  const QString file = client.path("configs/" + profile.id + ".json");
  const OutboundGroupList groups = await(client.get(kestrinCoreServiceProvider).parseOutbounds(file)).value();
  QStringList names;
  for (const OutboundInfo& node : groups.last().items) names << node.tag.section("§", 0, 0).trimmed();
  return names;
}

TEST_F(ServiceJourney, AFirstStartRegistersADeviceAndSignsIn) {
  startNodes(3);
  // The clipboard has to be filled before the bootstrap, which reads it on the first start. Both
  // values must turn up on the new account, and the clipboard is empty afterwards.
  QGuiApplication::clipboard()->setText(concat("vesk-src: ad.7\n邀请码：", kDemoInviteCode));
  client->override(hostProvider, std::make_shared<FakeHost>());
  const SandboxCore core(*client);
  await(lazyBootstrap(*client));

  // Asks anew at each call, because the profile changes once the demo account has signed in.
  const auto active = [&] { return await(get(activeProfileProvider).future()); };
  ASSERT_TRUE(eventually([&] { return active().has_value(); }));
  EXPECT_TRUE(session().isLoggedIn() && !session().hasEmail());
  EXPECT_EQ(nodeNamesOf(*client, *active()), QStringList{"🇯🇵 日本 东京 免费 n1"});
  const Account device = *service.state()->accounts.withDevice(getInstallId(*client));
  EXPECT_EQ(std::pair(device.invitedBy, device.source), std::pair(QString(kDemoInviteCode), QString("ad.7")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");

  // The device account saw one node. After the sign-in the profile is updated explicitly, and the
  // same list grows to two.
  EXPECT_EQ(await(get(signInProvider).login(kDemoEmail, kDemoPassword)), std::nullopt);
  get(updateProfileNotifierProvider).updateProfile(*active());
  EXPECT_TRUE(eventually([&] { return get(userInfoProvider).cachedTier() == "vip"; }));
  EXPECT_TRUE(eventually([&] { return nodeNamesOf(*client, *active()).size() == 2; }));
  // 500 GiB, or 536,870,912,000 bytes, which is too much for a 32-bit int; hence the qint64 before
  // the shift.
  EXPECT_EQ(active()->subInfo.value().total, qint64{500} << 30);
}

TEST_F(ServiceJourney, TheCatalogueDescribesTheNodesOfTheSubscription) {
  signInAsDemo();
  // Granted before the bootstrap fetches the subscription, so that it can hold the paid nodes that
  // the catalogue lists.
  service.state()->accounts.withEmail(kDemoEmail)->grant("svip", 1);
  client->override(hostProvider, std::make_shared<FakeHost>());
  const SandboxCore core(*client);
  await(lazyBootstrap(*client));
  ASSERT_TRUE(eventually([&] { return await(get(activeProfileProvider).future()).has_value(); }));

  QStringList listed;
  for (const Json& node : await(get(nodeCatalogueProvider).getPlatformNodes())) {
    const QString name = toText(node["name"]);
    // Applies just to names that are not free: a free name expects "free" whatever this says.
    const char* paidTier = isSvipNodeName(name) ? "svip" : "vip";
    EXPECT_EQ(node["tier"], isFreeNodeName(name) ? "free" : paidTier) << name;
    EXPECT_EQ(node["residential"], isResidentialNodeName(name)) << name;
    EXPECT_EQ(toText(node["cc"]), nodeCountryOf(name).cc) << name;
    listed << name;
  }
  // Compares the order as well as the names.
  EXPECT_EQ(nodeNamesOf(*client, *await(get(activeProfileProvider).future())), listed);
}

}  // namespace
}  // namespace vesk
