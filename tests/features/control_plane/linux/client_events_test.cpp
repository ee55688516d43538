/*
 * Follows client events from the detail they carry to their arrival at the service. Plain tests
 * cover how a detail is filled in with the sender's data. The others report an event, let the
 * client's clock run on, and compare what the service received with what is left in the stored
 * queue. Seeding that queue through the preferences puts a test in the state an earlier run would
 * have left.
 */
#include "features/control_plane/data/client_events.h"

#include "features/control_plane/data/throttle_store.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

const QString kEvent = "/api/client/event";
const QString kQueue = "vesk_telemetry_queue";

struct ClientEventsTest : ServiceFixture {
  void report(const QString& name) {
    get(clientEventsProvider).reportClientEvent({name});
    // Sending goes on after the report has returned, so the clock has to run before the outcome is
    // read.
    runFor(5min);
  }
  // An absent key reads as an empty queue.
  QStringList queue() { return preferences().getStringList(kQueue).value_or(QStringList()); }
  static QString entry(int number) { return toText(Json{{"event", "queued"}, {"plan_id", number}}); }
};

TEST(ClientEvent, TheSenderFillsOnlyWhatIsVacant) {
  struct Case {
    const char* event;
    const char* detail;
    EventSender sender;
    const char* enriched;
  };
  // The first case trims " os " and joins 1.2 and 3 to 1.2+3. A detail from the web stays
  // untouched. In the fourth, 7+8 is split into ver 7 and build 8, and the blank platform counts
  // as vacant. In the last, app is made of the detail's own 5 and 6, not of the sender's version.
  const Case cases[] = {{"e",
                         "null",
                         {"1.2", "3", " os "},
                         R"({"platform":"windows","app":"1.2+3","os":"os","ver":"1.2","build":"3"})"},
                        {"e", R"({"ui":"web"})", {"1.2", "3", "os"}, R"({"ui":"web"})"},
                        {"transport_policy",
                         R"({"platform":"other"})",
                         {"1.2", "", "os"},
                         R"({"platform":"other","app":"1.2"})"},
                        {"e",
                         R"({"app":"7+8","platform":" "})",
                         {},
                         R"({"app":"7+8","platform":"windows","ver":"7","build":"8"})"},
                        {"e",
                         R"({"ver":"5","build":6})",
                         {"1.2", "3"},
                         R"({"ver":"5","build":6,"platform":"windows","app":"5+6"})"}};
  for (const Case& test : cases) {
    EXPECT_EQ(encodeJson(enrichClientEventDetail(test.event, parseJson(test.detail), test.sender)),
              test.enriched);
  }
}

TEST(ClientEvent, AVersionNotYetKnownIsNullWhereTheDetailListsIt) {
  // Fields that were listed stay as null, which tells an unknown version from one that was left
  // out. The os is known and still gets added, but app is not, since there is no version to build
  // it from.
  const EventSender unknown{"", "", "os"};
  const Json detail = senderFields(unknown, {"ver", "build", "platform"});
  EXPECT_EQ(encodeJson(enrichClientEventDetail("resource_sample", detail, unknown)),
            R"({"ver":null,"build":null,"platform":"windows","os":"os"})");
}

TEST_F(ClientEventsTest, TheQueueKeepsTheNewestHundredAndSurvivesABlockPage) {
  QStringList full;
  for (int number = 0; number < 100; ++number) full.append(entry(number));
  preferences().setStringList(kQueue, full);
  // Status 200 alone does not prove delivery: the page is not the service's answer, so the event
  // has to be kept.
  service.script({kEvent, htmlResponse(200, "Blocked")});
  report("blocked");
  ASSERT_EQ(queue().size(), 100);
  // The queue was full with entries 0 to 99. The new event pushed out the oldest, so entry 1 is
  // now at the front.
  EXPECT_EQ(queue().first(), entry(1));
  EXPECT_TRUE(queue().last().contains("blocked"));
}

TEST_F(ClientEventsTest, AFlushDropsWhatIsRefusedAndStopsAtWhatFindsNoOrigin) {
  preferences().setStringList(kQueue, {entry(1), entry(2), entry(3), entry(4)});
  // The scripts are used up in order: two requests go well, the third is refused with 400, and the
  // fourth gets no answer in time. So "first" and entry 1 arrive, entry 2 is dropped because
  // sending it again would not help, and entries 3 and 4 wait for a later flush.
  service.script({.path = kEvent, .times = 2});
  service.script({.path = kEvent, .response = detailResponse(400, "Bad"), .times = 1});
  service.script({.path = kEvent, .response = htmlResponse(504, "Late"), .held = true});
  report("first");
  EXPECT_EQ(events("queued").size(), 1);
  EXPECT_EQ(queue(), (QStringList{entry(3), entry(4)}));
}

TEST_F(ClientEventsTest, ADeadTokenCostsOneReauthPerFlushAndNoEvent) {
  await(session().saveAuth("dead", "me@vesk.example"));
  preferences().setStringList(kQueue, {entry(1), entry(2)});
  report("first");
  EXPECT_EQ(events("first").size(), 1);
  EXPECT_EQ(events("queued").size(), 2);
  // Three events cost two registrations: the queued ones share theirs.
  EXPECT_EQ(service.journal("/api/auth/device-register").size(), 2);
  // An emptied queue removes its key instead of storing an empty list.
  EXPECT_FALSE(preferences().containsKey(kQueue));
}

TEST_F(ClientEventsTest, AReportIsThrottledAcrossRestartsButNotByAWrongClock) {
  const auto reportAfter = [&](Duration sinceLast) {
    // The restart comes first, so what holds a report back can only be the stored time.
    restart();
    preferences().setInt("telemetry_last_at_update_check_fail",
                         (client->clock.now() - sinceLast).milliseconds());
    get(clientEventsProvider).reportUpdateCheckFail("home_http", QString(301, 'e'), "1+2");
    runFor(1min);
    return events("update_check_fail").size();
  };
  // The service's count runs on across the restarts: 30 minutes is too soon, and 61 lets the first
  // report through. At -24h the stored time lies a day ahead of the clock; it is disregarded, or a
  // clock once set wrong would silence the report for a day.
  EXPECT_EQ(reportAfter(30min), 0);
  EXPECT_EQ(reportAfter(61min), 1);
  EXPECT_EQ(reportAfter(-24h), 2);
  // Of 301 characters 300 are sent.
  EXPECT_EQ(events("update_check_fail").first()["detail"]["err"], QString(300, 'e'));
}

}  // namespace
}  // namespace vesk
