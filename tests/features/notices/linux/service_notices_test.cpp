#include "features/notices/data/service_notices.h"

#include "features/control_plane/data/web_addresses.h"
#include "sandbox/service/demo_data.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

struct ServiceNoticesTest : ServiceFixture {
  ServiceNotices& notices() { return get(serviceNoticesProvider); }
};

TEST_F(ServiceNoticesTest, KeepsTheAnnouncementsThatHaveATitle) {
  EXPECT_FALSE(notices().cachedAnnouncements());
  service.state()->announcements = objectsIn(parseJson(R"([{"title":" "},{"title":"A"},{"content":"B"}])"));
  const QList<Json> kept(1, Json{{"title", "A"}});
  EXPECT_EQ(run(notices().getAnnouncements()), kept);
  service.setFault(kBuiltInOrigins, Fault::blockPage);
  EXPECT_EQ(run(notices().getAnnouncements()), kept);
}

TEST_F(ServiceNoticesTest, TheVersionCheckBringsSettingsAndReportsItsFailure) {
  const QString path = "/api/app/version";
  signInAsDemo();
  const Json version = run(notices().checkAppUpdate()).value();
  EXPECT_EQ(service.journal(path).last().query["v"], toText(version["latest_version"]));
  EXPECT_FALSE(service.journal(path).last().headers.contains("authorization"));

  answer(path, okResponse());
  EXPECT_TRUE(run(notices().checkAppUpdate()));
  EXPECT_EQ(get(webAddressesProvider).egressProbeUrls(), QStringList{service.state()->probeUrl});
  EXPECT_EQ(notices().cachedAnnouncements().value().size(), 2);

  answer(path, detailResponse(500, "Down"));
  EXPECT_FALSE(run(notices().checkAppUpdate()));
  ASSERT_TRUE(runUntil([&] { return !events("update_check_fail").isEmpty(); }));
  EXPECT_TRUE(toText(events("update_check_fail").first()).contains("home_http"));
}

TEST_F(ServiceNoticesTest, CountsUnreadTicketsWithARenewedToken) {
  EXPECT_EQ(run(notices().getUnreadTicketCount()), 0);
  signInAsDemo();
  service.state()->accounts.withEmail(kDemoEmail)->unreadTickets = 3;
  service.state()->accounts.revokeTokens();
  EXPECT_EQ(run(notices().getUnreadTicketCount()), 3);
}

}  // namespace
}  // namespace vesk
