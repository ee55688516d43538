/*
 * Runs plans, orders, the order history and traffic packs against the sandbox service, from the
 * request sent to the value the caller gets. Tests script an answer or change the service's state,
 * then run a call to its end and compare the result. The local history is shared ground:
 * cancelling and reading the service's list both work on records that were remembered there first.
 * Several cases replace JSON with an HTML page, which stands for a network that answers in the
 * service's place.
 */
#include "features/checkout/data/orders.h"

#include "core/localization/auth_i18n.h"
#include "features/account/data/user_info.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/plans.h"
#include "features/checkout/data/traffic_packs.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

// The accessors look their object up at each call and keep no reference, so nothing is held across
// the restart() in the plans test.
struct OrdersTest : ServiceFixture {
  OrdersTest() { signInAsDemo(); }
  Orders& orders() { return get(ordersProvider); }
  LocalOrders& local() { return get(localOrdersProvider); }
  // With the default, a copy that is still fresh may answer without a request; Refresh::force asks
  // the service first.
  qsizetype planCount(Refresh refresh = Refresh::ifStale) {
    return run(get(plansProvider).getPlans(refresh)).size();
  }
};

Json order(const QString& number, const char* status) {
  return {{"order_no", number}, {"status", status}};
}

TEST_F(OrdersTest, PlansComeFromTheServiceTheStoreOrTheProgram) {
  const QString path = "/api/plans/";
  // A page that is not JSON counts as no answer, and the six plans come from the program itself.
  answer(path, htmlResponse(200, "Blocked"));
  EXPECT_EQ(planCount(), 6);
  // An empty list is a real answer and is passed on as it is, but it is not kept as fresh: the
  // very next call asks again and gets the sandbox's seven.
  answer(path, jsonResponse(Json::array()), 1);
  EXPECT_EQ(planCount(), 0);
  EXPECT_EQ(planCount(), 7);

  // Two of seven plans are gone at the service, yet the copy still gives seven until ten minutes
  // have passed. Then the call asks again and gets five.
  service.state()->plans.removeLast();
  service.state()->plans.removeLast();
  EXPECT_EQ(planCount(), 7);
  client->clock.advance(10min);
  EXPECT_EQ(planCount(), 5);

  // After the restart no built-in origin gives a usable answer. Five shows that the stored list is
  // used; the program's own would give six.
  restart();
  service.setFault(kBuiltInOrigins, Fault::serverError);
  EXPECT_EQ(planCount(Refresh::force), 5);
}

TEST_F(OrdersTest, ACoinOrderIsPlacedFollowedAndPaid) {
  // The order below still succeeds, so the call has to renew the session on its way.
  service.state()->accounts.revokeTokens();
  const QString number =
      toText(run(orders().createOrder({8, "trc20", "usdc", "tab_plans"})).value()["order_no"]);
  // The body is compared as text, so the order of its keys counts as well. For a coin order the
  // payment method repeats the token.
  EXPECT_EQ(service.journal("/api/orders/").last().body,
            R"({"plan_id":8,"chain":"trc20","token":"usdc","payment_method":"usdc","source":"tab_plans"})");
  EXPECT_EQ(run(orders().getPayInfo(number)).value()["pay_amount_usdt"], 5.601);
  EXPECT_EQ(run(orders().checkOrderStatus(number)), "pending");

  service.state()->payOrder(number);
  EXPECT_EQ(run(orders().checkOrderStatus(number)), "paid");
  EXPECT_EQ(run(get(userInfoProvider).getUserInfo()).value()["tier"], "svip");

  // An order without a known status gives no value instead of a made-up status, and the failure is
  // reported as an event.
  EXPECT_EQ(run(orders().checkOrderStatus("unknown")), std::nullopt);
  EXPECT_TRUE(runUntil([&] { return !events("api_call_fail").isEmpty(); }));
}

TEST_F(OrdersTest, ARefusedOrderSaysWhy) {
  const auto place = [&] { return run(orders().createCNYOrder({5, "alipay", "xm"})); };
  EXPECT_TRUE(place().value().contains("pay_url"));
  // The reason comes from the detail if the answer is JSON, from the status code if an error is
  // not, and from a localized text with code 0 if a page came with status 200.
  const std::pair<Response, ServiceRefusal> cases[] = {
      {detailResponse(400, "Sold out"), {400, "Sold out"}},
      {htmlResponse(502, "Bad gateway"), {502, "HTTP 502"}},
      {htmlResponse(200, "Blocked"), {0, serviceText("errServer", {{"code", 200}})}},
  };
  for (const auto& [response, refusal] : cases) {
    answer("/api/pay/create", response);
    EXPECT_EQ(place().error(), refusal);
  }
  // Revoked tokens call for a new registration, and that is refused too. The refusal then has its
  // third field set, unlike those above.
  answer("/api/auth/device-register", detailResponse(404, "Unknown device"));
  service.state()->accounts.revokeTokens();
  EXPECT_EQ(place().error(), (ServiceRefusal{401, serviceText("sessionExpired"), true}));
}

TEST_F(OrdersTest, TheHistoryMergesTheSameWayAtEveryRead) {
  // Remembered last means listed first, so the history reads A, B, X, Y.
  for (const char* number : {"Y", "X", "B", "A"}) local().rememberLocalOrder(order(number, "pending"));
  // A second record for B is merged into the first: days is added, while status and place stay.
  local().rememberLocalOrder({{"order_no", "B"}, {"days", 3}});
  EXPECT_FALSE(run(orders().cancelOrder("..")));
  EXPECT_TRUE(run(orders().cancelOrder("X")) && run(orders().cancelOrder("Y")));
  // The service lags behind for X and is ahead for Y. A local cancellation wins over pending, but
  // paid wins over the cancellation. The 7 is no order and is skipped.
  answer("/api/user/orders", jsonResponse({{"orders", {order("X", "pending"), order("Y", "paid"), 7}}}));

  const QList<Json> expected{order("A", "pending"),
                             Json{{"order_no", "B"}, {"status", "pending"}, {"days", 3}},
                             order("X", "cancelled"), order("Y", "paid")};
  EXPECT_EQ(run(orders().getMyOrders()), expected);
  // The second read starts from what the first one left behind, so the merge must not change its
  // own result.
  EXPECT_EQ(run(orders().getMyOrders()), expected);

  // Numbers 0 to 30 are 31 orders. With the newest first and "1" at the end, thirty are kept, and
  // 0 has gone along with the older ones.
  for (int number = 0; number < 31; ++number) local().rememberLocalOrder(order(toText(number), "pending"));
  EXPECT_EQ(local().getLocalRecentOrders().last(), order("1", "pending"));
}

TEST_F(OrdersTest, ALateHistoryIsNotLeftForTheNextAccount) {
  // The account signs out while the history is on its way. The answer is dropped for the caller
  // and for the store alike.
  EXPECT_TRUE(runAcrossSignOut("/api/user/orders", [&] { return orders().getMyOrders(); }).isEmpty());
  EXPECT_TRUE(local().getLocalRecentOrders().isEmpty());
}

TEST_F(OrdersTest, TrafficPacksAreBoughtWhileTheBalanceLasts) {
  TrafficPacks& packs = get(trafficPacksProvider);
  for (int bought = 0; bought < 2; ++bought)
    EXPECT_EQ(run(packs.buyTrafficPack()).value().error, std::nullopt);
  // A refusal by the service is a value that carries an error, not a failed call.
  EXPECT_EQ(run(packs.buyTrafficPack()).value().error, "insufficient_balance");
  answer("/api/user/traffic-pack/buy", jsonResponse({{"error", {{"reason", "no_cycle"}}}}), 1);
  EXPECT_TRUE(run(packs.buyTrafficPack()).value().error) << "an answer that carries an error bought nothing";
  EXPECT_EQ(run(packs.setAutoTopup(true)), true);

  // A block page is neither a purchase nor a confirmed setting, so neither call may give a result
  // that counts as true.
  service.setFault(kBuiltInOrigins, Fault::blockPage);
  EXPECT_FALSE(run(packs.buyTrafficPack()) || run(packs.setAutoTopup(false)));
}

}  // namespace
}  // namespace vesk
