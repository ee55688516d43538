// Buying in the whole client: the code on the screen is read by a decoder of its own, and paid on the
// service's payment page.

#include <gmock/gmock.h>

#include <QProcess>
#include <QTest>
#include <QTextBoundaryFinder>

#include "core/localization/auth_i18n.h"
#include "core/localization/locale_preferences.h"
#include "features/account/data/user_info.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/plans.h"
#include "features/checkout/widget/traffic_pack_dialog.h"
#include "features/control_plane/data/client_events.h"
#include "features/nodes/notifier/node_directory.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// What a phone would read from the window.
QString scannedCode(const WholeClient& app) {
  // The picture is grabbed after the code has appeared and the views have settled, as a frame
  // caught in between could hold no readable code.
  app.user().waitFor("paymentQrCode");
  settleViews();
  // The process id in the name keeps test processes that run side by side from overwriting each
  // other's picture.
  const QString picture =
      QDir::temp().filePath(concat("vesk-checkout-", QCoreApplication::applicationPid(), ".png"));
  EXPECT_TRUE(app.root().grab().save(picture));
  // A blocking wait is fine here, since the decoder needs nothing from this thread. With --raw it
  // prints the bare content, and a picture without a readable code gives an empty string, on which
  // the callers' comparisons fail.
  QProcess decoder;
  decoder.start("zbarimg", {"--quiet", "--raw", picture});
  EXPECT_TRUE(decoder.waitForFinished(30'000));
  QFile::remove(picture);
  return QString::fromUtf8(decoder.readAllStandardOutput()).trimmed();
}

// As a person would in the browser: the page first, then its button.
QString payOnPage(const QString& url, bool submit) {
  QProcess browser;
  // With --data curl sends a POST, which stands for the press of the button; without it the page
  // is just fetched. --noproxy keeps a proxy set in the environment out of the way.
  browser.start("curl", QStringList{"--silent", "--insecure", "--noproxy", "*"} +
                            (submit ? QStringList{"--data", ""} : QStringList{}) + QStringList{url});
  // The service answers on this thread.
  EXPECT_TRUE(eventually([&] { return browser.state() == QProcess::NotRunning; }));
  return QString::fromUtf8(browser.readAllStandardOutput());
}

// Faster than the view can follow.
void clickTwice(const WholeClient& app, QWidget& control) {
  // The point is worked out once, before the first click, so that the second lands on the same
  // spot even if the first has already changed or removed the control.
  QWidget* window = app.root().window();
  const QPoint at = control.mapTo(window, control.rect().center());
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// The words of `label` that are wider than it, so that they are cut: by the end of a line, or by an ellipsis
// where the text keeps to one line.
QStringList cutWords(Element& label) {
  const QString whole = label.ownText();
  const TextStyle look = label.inheritedStyle();
  QStringList pieces{whole};
  // A text held to one line must fit as a whole. One that may wrap needs room just for its longest
  // unbreakable piece.
  if (look.maxLines != 1) {
    pieces.clear();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, whole);
    // toNextBoundary() gives -1 past the end, which ends the loop. "Fast nodes" has its boundaries
    // at 5 and 10, so the pieces are "Fast" and "nodes"; the space before a break takes no room
    // and is trimmed.
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > 0; from = to, to = breaks.toNextBoundary())
      pieces.append(whole.mid(from, to - from).trimmed());
  }
  const QFontMetricsF metrics(look.font());
  const int room = label.width() - label.arrangement.padding.size().width();
  QStringList cut;
  for (const QString& piece : pieces) {
    // Widths are whole pixels but advances are fractions, hence the tolerance: in a room of 100 a
    // word of 100.4 fits and one of 100.6 is reported as cut.
    if (metrics.horizontalAdvance(piece) > room + 0.5) cut.append(concat(piece, " in ", room));
  }
  return cut;
}

// A fresh client for each test. The helpers look at both ends: what the client shows and keeps,
// and what has arrived at its service.
struct CheckoutJourney : testing::Test {
  WholeClient app;

  void openPlans() const { app.get(navigationProvider).go(Page::plans); }
  // Stops one step short of "proceedToPay", so that a test can hold an answer or press twice
  // there. An empty cycle leaves the page's own choice as it is.
  void confirm(const QString& package, const QString& cycle, const QString& method) const {
    app.user().press("choose_" + package);
    if (!cycle.isEmpty()) app.user().press(cycle);
    app.user().press("placeOrder");
    app.user().press("method_" + method);
  }
  // Reads the client's own list, whose first entry the tests take for the order just placed.
  QString lastOrder() const {
    return toText(field(app.get(localOrdersProvider).getLocalRecentOrders().value(0), "order_no"));
  }
  // Once the next check of the order has come.
  bool seesTheUpgrade() const {
    app->clock.advance(3s);
    return eventually([&] {
      const PlatformNodes nodes = app.get(nodeDirectoryProvider).platformNodesNotifier().get();
      // none_of also holds for an empty list, so the nodes must have been loaded before the lack
      // of locked ones proves anything.
      return app.get(userInfoProvider).cachedTier() == "svip" && !nodes.isEmpty() &&
             std::ranges::none_of(nodes, &PlatformNode::locked);
    });
  }
  // Counts requests that reached the service, including one whose answer is still held back; the
  // tests that hold an answer wait on this.
  qsizetype ordersPlaced(const char* path) const { return app.service->journal(path).size(); }
  qsizetype eventsOf(const char* name) const {
    const QList<Json> events = app.service->state()->clientEvents;
    return std::ranges::count_if(events, [name](const Json& event) { return field(event, "event") == name; });
  }
  // As a person does who has paid on the phone.
  void returnToTheWindow() const {
    // The window is made inactive first, so that focus() is a real return and not a call on a
    // window that already has the focus.
    app.host().window.update([](WindowState& window) { window.active = false; });
    app.host().focus();
  }
};

TEST_F(CheckoutJourney, ThePhoneReadsTheCodeAndThePaymentUnlocksTheNodes) {
  openPlans();
  confirm("svip", "cycle_30", "alipay_xm");
  app.user().press("proceedToPay");
  const QString url = scannedCode(app);
  // The order number comes from the client's list and the link from the pixels, so their agreement
  // shows that the code belongs to this order.
  ASSERT_TRUE(url.endsWith("/pay/" + lastOrder())) << qPrintable(url);
  // Fetching the page must not pay yet: it shows the same amount as the window, and the POST after
  // it makes the payment.
  EXPECT_TRUE(payOnPage(url, false).contains("Pay " + app.user().textOf("payAmount")));
  EXPECT_TRUE(payOnPage(url, true).contains("Paid"));

  app->clock.advance(3s);
  EXPECT_TRUE(app.user().comesToSee(serviceText("paySuccessTitle")));
  app.user().press("startUsing");
  EXPECT_TRUE(seesTheUpgrade());
  EXPECT_EQ(field(app.get(localOrdersProvider).getLocalRecentOrders().first(), "status"), "paid");
}

TEST_F(CheckoutJourney, ACoinTransferShowsTheExactAmountAndItsAddress) {
  openPlans();
  confirm("svip", "cycle_30", "usdt_bsc");
  app.user().press("proceedToPay");
  app.user().waitFor("copyAddress");
  // The code holds the bare address without an amount, which is why the amount is checked on its
  // own below.
  EXPECT_EQ(scannedCode(app), "SandboxAddressSendNoCoinsHere00000");
  const Json order = app.service->state()->orderOf(lastOrder());
  EXPECT_EQ(app.user().textOf("payAmount"), formatReal(order["pay_amount_usdt"].get<double>()) + " USDT");

  // No payment page is involved in a transfer, so the payment is entered directly in the service's
  // state.
  app.service->state()->payOrder(lastOrder());
  app->clock.advance(3s);
  EXPECT_TRUE(app.user().comesToSee(serviceText("paySuccessTitle")));
  app.user().press("startUsing");
  EXPECT_TRUE(seesTheUpgrade());
}

TEST_F(CheckoutJourney, AnOrderPaidAfterTheSheetClosedIsNoticed) {
  // The task is kept because it ends when the sheet closes, which is how the test knows that
  // nothing of the sheet is waiting for the payment any more.
  const Task<void> sheet = app.get(destinationsProvider).showPlansSheet(app, "premium_teaser", "Tokyo");
  EXPECT_TRUE(app.user().comesToSee(serviceText("unlockRegionLine", {{"r", "Tokyo"}})));
  confirm("svip", "cycle_30", "wechat_xm");
  app.user().press("proceedToPay");
  app.user().waitFor("paymentQrCode");
  app.user().press("closePlans");
  EXPECT_TRUE(eventually([&] { return sheet.isDone(); }));

  // The code has gone with the sheet, so the page's address is put together from the stored order
  // number.
  const QString page = app.service->state()->webOrigin + "/pay/" + lastOrder();
  EXPECT_TRUE(payOnPage(page, true).contains("Paid"));
  EXPECT_TRUE(seesTheUpgrade());
  EXPECT_FALSE(app->preferences().getString("pending_paid_order"));
}

TEST_F(CheckoutJourney, TheCyclePickerFollowsAChangeOfLanguage) {
  openPlans();
  app.user().press("choose_vip");
  const QString english = app.user().textOf("cyclesTitle");
  // Taken before the change, since serviceText() answers in the language of the moment; the last
  // check needs the old wording.
  const QString monthly = serviceText("plPill30");
  AuthI18n::setLocale("zh");
  settleViews();
  EXPECT_NE(app.user().textOf("cyclesTitle"), english);
  EXPECT_TRUE(app.user().textOf("cyclesTitle").startsWith(serviceText("plBuySpecTitle", {{"title", ""}})));
  EXPECT_TRUE(app.user().textOf("cycle_30").contains(serviceText("plPill30")));
  EXPECT_FALSE(app.user().textOf("cycle_30").contains(monthly));
}

TEST_F(CheckoutJourney, TheComparisonCutsNoWordInAnyLanguageFromTheNarrowestWindowUp) {
  openPlans();
  app.user().press("comparePlans");
  QWidget& sheet = app.user().waitFor("tierComparison");
  // The languages of the service's texts, from the window's least width to beyond the sheet's greatest.
  for (const AppLocale locale :
       {AppLocale::en, AppLocale::ru, AppLocale::fa, AppLocale::ar, AppLocale::zhCn}) {
    await(app.get(localePreferencesProvider).changeLocale(locale));
    // From 368 to 720 in steps of 16 makes 23 widths for each language.
    for (int width = 368; width <= 720; width += 16) {
      app.resize(width, 660);
      // The labels are looked up again at each width, as a new layout may have replaced them.
      // Hidden and empty ones have no words to cut.
      for (QWidget* widget : sheet.findChildren<QWidget*>()) {
        auto* label = dynamic_cast<Element*>(widget);
        if (!label || label->ownText().isEmpty() || !label->isVisible()) continue;
        EXPECT_THAT(cutWords(*label), testing::IsEmpty())
            << qPrintable(toText(locale)) << " at " << width << ": " << qPrintable(label->ownText());
      }
    }
  }
}

TEST_F(CheckoutJourney, ADoublePressMakesOneOrder) {
  openPlans();
  confirm("vip", "", "alipay_xm");
  clickTwice(app, app.user().waitFor("proceedToPay"));
  app.user().waitFor("paymentQrCode");
  EXPECT_EQ(ordersPlaced("/api/pay/create"), 1);
}

TEST_F(CheckoutJourney, ALateAnswerAfterBackChangesNothing) {
  openPlans();
  confirm("vip", "", "alipay_xm");
  // Just the first request is held, so the second attempt gets its answer without waiting.
  app.service->script({.path = "/api/pay/create", .held = true, .times = 1});
  app.user().press("proceedToPay");
  // Going back before the request has arrived would test a different case: the attempt must be
  // under way when it is abandoned.
  EXPECT_TRUE(eventually([&] { return ordersPlaced("/api/pay/create") == 1; }));
  app.user().press("checkoutBack");
  app.service->release();
  app.user().press("proceedToPay");
  app.user().waitFor("paymentQrCode");
  EXPECT_EQ(app.get(localOrdersProvider).getLocalRecentOrders().size(), 1) << "only the new order is kept";
  EXPECT_EQ(ordersPlaced("/api/pay/create"), 2) << "the abandoned attempt tries no other gateway";
}

TEST_F(CheckoutJourney, ThePromoCodeStaysWithTheConfirmationUntilItIsLeft) {
  openPlans();
  confirm("vip", "", "alipay_xm");
  app.user().type("promoCode", "SPRING");
  app.user().press("applyPromo");
  const QString refused = serviceText("plPromoExpiredErr");
  EXPECT_TRUE(app.user().comesToSee(refused));
  // Another cycle and another method stay within the same confirmation, so both the code and its
  // refusal must outlive them.
  app.user().press("pill_365");
  app.user().press("method_usdt_bsc");
  EXPECT_EQ(app.user().textOf("promoCode"), "SPRING");
  EXPECT_TRUE(app.user().sees(refused));

  // Going back leaves the confirmation, and choosing the same plan again starts with an empty
  // field.
  app.user().press("checkoutBack");
  confirm("vip", "", "alipay_xm");
  EXPECT_EQ(app.user().textOf("promoCode"), "");
  EXPECT_FALSE(app.user().sees(refused));
}

TEST_F(CheckoutJourney, APaymentIsReportedReturnedToOnceWhileTheCatalogueIsRefreshed) {
  // The home screen's own fetch comes first, so that the one held is the sheet's refresh.
  EXPECT_TRUE(eventually([&] {
    return std::ranges::any_of(app.service->journal("/api/plans/"), [](const sandbox::Request& request) {
      return request.query.contains("prefetch");
    });
  }));
  // The client must hold the catalogue under its old name first; the new name then tells when the
  // held refresh has come through.
  await(app.get(plansProvider).getPlans());
  const QString renamed = "SVIP 年付 · 新";
  app.service->state()->plans.last()["name"] = renamed;
  app.service->script({.path = "/api/plans/", .held = true, .times = 1});
  openPlans();
  confirm("vip", "", "alipay_xm");
  app.user().press("proceedToPay");
  app.user().waitFor("paymentQrCode");
  returnToTheWindow();
  EXPECT_TRUE(eventually([&] { return eventsOf("pay_returned") == 1; }));

  app.service->release();
  // Asked repeatedly, because the old catalogue may still be given until the released answer has
  // been taken in.
  EXPECT_TRUE(
      eventually([&] { return field(await(app.get(plansProvider).getPlans()).last(), "name") == renamed; }));
  settleViews();
  returnToTheWindow();
  // One reported afterwards arrives after any that the return sends.
  app.get(clientEventsProvider).reportClientEvent({"back_at_the_window"});
  EXPECT_TRUE(eventually([&] { return eventsOf("back_at_the_window") == 1; }));
  EXPECT_EQ(eventsOf("pay_returned"), 1);

  // Leaving the payment stage and entering it again allows one more report, so the count goes from
  // 1 to 2.
  app.user().press("changeMethod");
  app.user().press("proceedToPay");
  app.user().waitFor("paymentQrCode");
  returnToTheWindow();
  EXPECT_TRUE(eventually([&] { return eventsOf("pay_returned") == 2; }))
      << "the stage shown anew reports again";
}

TEST_F(CheckoutJourney, ATrafficPackIsBoughtOnce) {
  // The held answer keeps the purchase open while the test tries Escape and two more clicks on the
  // button.
  app.service->script({.path = "/api/user/traffic-pack/buy", .held = true, .times = 1});
  const Task<bool> bought =
      showTrafficPackDialog(app, {.packGb = 50, .priceCny = 5, .priceUsdt = 0.7, .balanceUsdt = 10});
  // The second call ends with false at once, while the first task stays open until its purchase is
  // answered.
  EXPECT_FALSE(await(showTrafficPackDialog(app, {.balanceUsdt = 10}))) << "one dialog at a time";
  app.user().press("buyTrafficPack");
  EXPECT_TRUE(eventually([&] { return ordersPlaced("/api/user/traffic-pack/buy") == 1; }));
  app.user().key(Qt::Key_Escape);
  clickTwice(app, app.user().waitFor("buyTrafficPack"));
  EXPECT_TRUE(app.user().find("packLater")) << "a purchase under way keeps the dialog";
  app.service->release();
  EXPECT_TRUE(await(bought));
  EXPECT_EQ(ordersPlaced("/api/user/traffic-pack/buy"), 1);
}

}  // namespace
}  // namespace vesk
