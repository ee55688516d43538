/*
 * Checks that traffic figures come from the core only while the service runs and an owner uses
 * them. Otherwise the value goes back to an empty SystemInfo, also when the stream breaks, and a
 * new connection starts it again.
 */
#include "features/stats/stats_notifier.h"

#include <gtest/gtest.h>

#include "features/connection/model/connection_status.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

TEST(StatsNotifier, FollowsTheCoreOnlyWhileConnectedAndInUse) {
  CoreContainer app;
  app.core.addNode("Tokyo");
  ASSERT_TRUE(await(app.start()));
  app.core.reportTraffic(10, 2000);
  Owner screen;
  const Observable<SystemInfo> stats = app.get(statsNotifierProvider).use(screen);
  const auto connect = [&] {
    app.get(serviceRunningProvider).set(true);
    return eventually([&] { return stats.get().downlink == 2000; });
  };

  ASSERT_TRUE(connect());
  app.core.endStreams("GetSystemInfoStream", GrpcCode::unknown, "broken");
  EXPECT_TRUE(eventually([&] { return stats.get() == SystemInfo(); }));

  app.get(serviceRunningProvider).set(false);
  ASSERT_TRUE(connect());
  app.get(serviceRunningProvider).set(false);
  EXPECT_EQ(stats.get(), SystemInfo());

  ASSERT_TRUE(connect());
  screen.endLife();
  app.clock.advance(10s);
  // Three connections opened three streams, ended in turn by an error, a disconnect and the
  // screen's end.
  EXPECT_TRUE(app.core.sees("streamClosed", 3));
}

}  // namespace
}  // namespace vesk
