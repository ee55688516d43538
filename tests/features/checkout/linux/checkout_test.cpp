// The plans sheet's order attempts and the watch over an unpaid order, against the sandbox service.
#include "core/localization/auth_i18n.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/payment_events.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/checkout/notifier/checkout_notifier.h"
#include "features/checkout/notifier/payment_status_poll.h"
#include "support/fake_host.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

// A test starts signed in to the demo account, with a listener that raises payments at a payment
// event. The listener is registered before any sheet or watcher can act, so a payment noticed
// early in a test is counted too.
struct CheckoutTest : ServiceFixture {
  CheckoutTest() {
    signInAsDemo();
    get(paymentEventsProvider).addListener(client.get(), [this] { ++payments; });
  }

  // Runs the loop until the sheet has stopped loading and only then chooses the method. The prompt
  // to sign in again answers false at once, so a lost session ends in an error instead of a wait
  // for the user. The caller owns the sheet, and letting go of the pointer destroys it.
  std::unique_ptr<CheckoutNotifier> openSheet(const QString& method) {
    auto sheet = std::make_unique<CheckoutNotifier>(
        *client, PlansSheetOptions{.source = "test"},
        CheckoutPrompts{.signInAgain = [](QString) { return readyTask(false); }});
    EXPECT_TRUE(runUntil([&] { return !sheet->loading.get(); }));
    sheet->methodId.set(method);
    return sheet;
  }

  // Lists the gateways in the order the service was asked. The journal covers the whole test, so a
  // second attempt adds to the first one's entries.
  QStringList gatewaysAsked() const {
    QStringList gateways;
    for (const Request& request : service.journal("/api/pay/create"))
      gateways.append(request.text("gateway"));
    return gateways;
  }

  PendingOrderWatcher& watcher() { return get(pendingOrderWatcherProvider); }
  // Reads the stored preference itself, not the watcher, so a test sees what would outlive the
  // sheet.
  std::optional<QString> remembered() { return preferences().getString("pending_paid_order"); }

  int payments = 0;
};

TEST_F(CheckoutTest, AFiatOrderTriesTheOtherGatewayOnceAndIsRemembered) {
  const auto sheet = openSheet("wechat_jlb");
  // The 502 is given out once: the first gateway fails with it and the other one gets the
  // sandbox's own answer.
  answer("/api/pay/create", detailResponse(502, "Gateway down"), 1);
  run(sheet->startPaymentExecution());
  EXPECT_EQ(gatewaysAsked(), QStringList({"jlb", "xm"}));
  EXPECT_EQ(sheet->stage.get(), CheckoutStage::payment);
  EXPECT_FALSE(sheet->payUrl.get().isEmpty());
  EXPECT_EQ(remembered(), sheet->orderNo.get());
  // The history keeps the method the user chose, although the other gateway made the order.
  EXPECT_EQ(field(get(localOrdersProvider).getLocalRecentOrders().first(), "method_id"), "wechat_jlb");

  // Two refusals are enough for both gateways of this second attempt. It fails with the service's
  // own words, and the two requests here and the two before make four.
  answer("/api/pay/create", detailResponse(400, "Sold out"), 2);
  run(sheet->startPaymentExecution());
  EXPECT_EQ(sheet->payError.get(), "Sold out");
  EXPECT_EQ(gatewaysAsked().size(), 4);
}

TEST_F(CheckoutTest, ACoinOrderShowsTheTransferAndADoublePressMakesOneOrder) {
  const auto sheet = openSheet("usdt_bsc");
  const Task<void> first = sheet->startPaymentExecution();
  // Pressed again while the first attempt is still under way. Its task is dropped on purpose; one
  // order request in the journal shows that the second press asked for nothing.
  sheet->startPaymentExecution();
  run(first);
  EXPECT_EQ(service.journal("/api/orders/").size(), 1);
  EXPECT_EQ(field(*sheet->cryptoInfo.get(), "chain"), "bsc");
  EXPECT_FALSE(sheet->creating.get());

  // Events reach the service some time after the step they tell of, so the test waits for the page
  // event before it reads the two create events.
  ASSERT_TRUE(runUntil([&] { return !events("pay_page_opened").isEmpty(); }));
  const Json created = events("create_ok").value(0);
  EXPECT_EQ(created["detail"]["order_no"], sheet->orderNo.get());
  // The event names the coin and the chain apart: usdt_bsc is reported as method usdt here and as
  // chain bsc below.
  EXPECT_EQ(created["detail"]["method"], "usdt");
  // The shared session id is what ties a request to its outcome.
  EXPECT_EQ(events("create_requested").value(0)["session_id"], created["session_id"]);
  EXPECT_EQ(events("pay_page_opened")[0]["detail"]["chain"], "bsc");
}

TEST_F(CheckoutTest, AnExpiredSessionIsReportedWithTheCoinOfTheOrder) {
  const auto sheet = openSheet("usdc_base");
  answer("/api/orders/", detailResponse(401, "Not authenticated"));
  // With the order answered by 401, the registration by 403 and the prompt by false, no way to a
  // new session is left.
  service.script({.path = "/api/auth/device-register", .response = detailResponse(403, "Unknown device")});
  run(sheet->startPaymentExecution());
  // The sheet shows a localized text, while the event carries the fixed code reauth_required.
  EXPECT_EQ(sheet->payError.get(), serviceText("sessionExpired"));
  ASSERT_TRUE(runUntil([&] { return !events("create_err").isEmpty(); }));
  EXPECT_EQ(events("create_err")[0]["detail"]["err"], "reauth_required");
  EXPECT_EQ(events("create_err")[0]["detail"]["method"], "usdc");
}

TEST_F(CheckoutTest, ALateAnswerAfterBackOrCancelChangesNothing) {
  const auto sheet = openSheet("alipay_xm");
  for (const auto leave : {&CheckoutNotifier::back, &CheckoutNotifier::cancelOrder}) {
    // The answer is held until release(). A 502 would normally send the attempt on to the other
    // gateway, as in the fiat test, so it shows whether an abandoned attempt still goes on.
    service.script(
        {.path = "/api/pay/create", .response = detailResponse(502, "Slow"), .held = true, .times = 1});
    const Task<void> attempt = sheet->startPaymentExecution();
    ASSERT_TRUE(waitForNetwork());
    ((*sheet).*leave)();
    // Taken after leaving and before the answer is let go, so that a change made by the late
    // answer would show.
    const CheckoutStage left = sheet->stage.get();
    service.release();
    run(attempt);
    EXPECT_EQ(sheet->stage.get(), left);
    EXPECT_EQ(sheet->payError.get(), std::nullopt);
    EXPECT_FALSE(sheet->creating.get());
  }
  // Two requests are one for each way of leaving.
  EXPECT_EQ(gatewaysAsked().size(), 2) << "no second gateway for an abandoned attempt";
  EXPECT_TRUE(get(localOrdersProvider).getLocalRecentOrders().isEmpty());
  EXPECT_EQ(remembered(), std::nullopt);
}

TEST_F(CheckoutTest, ThePaymentStagesPollKeepsOneCheckOfItsOwnRunUnderWay) {
  client->override(hostProvider, std::make_shared<FakeHost>());
  const auto sheet = openSheet("alipay_xm");
  ASSERT_TRUE(waitForNetwork()) << "the catalogue's refresh is in";
  sheet->orderNo.set("A");
  QStringList asked;
  QList<Completer<std::optional<QString>>> answers;
  // The completers put the end of a check in the test's hands: a check stays under way until its
  // answer is completed.
  const PaymentStatusPoll poll(*client, *sheet, [&](QString orderNo) {
    asked.append(orderNo);
    return answers.emplaceBack().task();
  });
  client->clock.advance(3s);
  sheet->orderNo.set("B");  // A new run, while the check of A is under way.
  client->clock.advance(3s);
  // Each step of three seconds brings one check. A has no answer yet, but the new order number
  // starts a run of its own, which does not wait for it. The answers are indexed below, so the
  // test must stop here if one is absent.
  ASSERT_EQ(asked, QStringList({"A", "B"}));

  // This answer belongs to the run of A. If it also ended the check of B, the next tick would ask
  // a third time.
  answers[0].complete("pending");
  settle();
  client->clock.advance(3s);
  EXPECT_EQ(asked.size(), 2) << "the check of B is still under way";
  answers[1].complete("pending");
  settle();
  client->clock.advance(3s);
  EXPECT_EQ(asked, QStringList({"A", "B", "B"}));
}

TEST_F(CheckoutTest, TheWatcherNoticesAnOrderPaidAfterTheSheetClosed) {
  QString number;
  {
    // The sheet is destroyed at the end of this block, so what notices the payment afterwards is
    // the watcher that lives with the client.
    const auto sheet = openSheet("alipay_xm");
    run(sheet->startPaymentExecution());
    number = sheet->orderNo.get();
  }
  service.state()->payOrder(number);
  EXPECT_TRUE(runUntil([&] { return payments == 1; }));
  // A paid order is no longer remembered, and its record in the local history turns to paid.
  EXPECT_EQ(remembered(), std::nullopt);
  EXPECT_EQ(field(get(localOrdersProvider).getLocalRecentOrders().first(), "status"), "paid");
  EXPECT_EQ(get(authServiceProvider).session().email(), "demo@vesk.example");
}

TEST_F(CheckoutTest, TheWatcherForgetsStaleAndReplacedOrders) {
  run(watcher().remember("A"));
  // One order is remembered at a time, so B overwrites A.
  run(watcher().remember("B"));
  EXPECT_TRUE(run(watcher().checkPendingSilently("A"))) << "B has taken its place";
  EXPECT_EQ(remembered(), "B");

  // Puts the stored time 7,200,001 ms back, which is two hours and one millisecond.
  run(preferences().setInt("pending_paid_order_at", client->clock.now().milliseconds() - 7'200'001));
  const qsizetype asked = service.journal().size();
  EXPECT_TRUE(run(watcher().checkPendingSilently()));
  EXPECT_EQ(remembered(), std::nullopt);
  EXPECT_EQ(service.journal().size(), asked) << "no status request for a stale order";

  run(watcher().remember("C"));
  run(watcher().clear("D"));
  EXPECT_EQ(remembered(), "C") << "clearing another order only stops the poll";
  // Forgetting an order, whether stale or replaced, must not be announced as a payment.
  EXPECT_EQ(payments, 0);
}

}  // namespace
}  // namespace vesk
