// What the home page learns of the account, and when it asks again.

#include <gtest/gtest.h>

#include "core/preferences/preference_store.h"
#include "features/checkout/data/payment_events.h"
#include "features/connection/model/connection_status.h"
#include "features/home/notifier/home_data.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(HomeData, LoadsTheAccountAndAsksAgainAfterAPayment) {
  const WholeClient app;
  app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->unreadTickets = 2;
  const HomeData data(app, Lifetime(), {});
  EXPECT_TRUE(data.statusLoaded.get()) << "from the cache at once";
  EXPECT_TRUE(eventually([&] { return data.unreadTickets.get() == 2; }));
  EXPECT_EQ(data.tier.get(), "vip");
  EXPECT_TRUE(eventually([&] { return data.announcements.get().value_or(QList<Json>()).size() == 2; }));

  const qsizetype asked = app.service->journal("/api/user/me").size();
  app.get(paymentEventsProvider).notifySuccess();
  EXPECT_TRUE(eventually([&] { return app.service->journal("/api/user/me").size() > asked; }));
}

TEST(HomeData, OnlyTheFirstConnectionCountsTowardsTheBindReminder) {
  const WholeClient app;
  const auto count = [&] { return app->preferences().getInt("bind_nag_connect_count").value_or(0); };
  const auto pressAndWait = [&](bool connected) {
    app->clock.advance(1s);  // Past the button's guard against a double tap.
    app.user().press("home_connection_button");
    return eventually([&] { return app.get(serviceRunningProvider).get() == connected; });
  };
  ASSERT_TRUE(app.hasProfile());
  ASSERT_TRUE(pressAndWait(true));
  EXPECT_TRUE(eventually([&] { return count() == 1; }));
  ASSERT_TRUE(pressAndWait(false));
  ASSERT_TRUE(pressAndWait(true));
  EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace vesk
