/*
 * Captures the purchase flow: choosing a plan, confirming, paying by either kind of method, and
 * the sheets around it. Checkout opens the plans tab and confirmMonthlyVip takes the shared steps
 * up to the confirmation, from where the payment test goes on. The success sheet, the email prompt
 * and the traffic pack dialog are opened directly with sample data, so no order has to be paid
 * first.
 */
#include "features/checkout/widget/payment_success.h"
#include "features/checkout/widget/plans_sheet.h"
#include "features/checkout/widget/tier_comparison_sheet.h"
#include "features/checkout/widget/traffic_pack_dialog.h"
#include "features/shell/widget/navigation.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// The plans tab of the demo account, taken through its stages.
struct Checkout : WholeClient {
  // The WholeClient base is fully built before this body runs, so the navigation can be used here.
  Checkout() { get(navigationProvider).go(Page::plans); }
  // Picks no billing cycle, so the order takes the one already selected. It returns once
  // proceedToPay is there, which callers may then press.
  void confirmMonthlyVip() const {
    user().press("choose_vip");
    user().press("placeOrder");
    user().waitFor("proceedToPay");
  }
};

TEST(Screens, plansSelection) {
  const Checkout app;
  app.user().waitFor("choose_vip");
  app.capture("plans-select");
  app.user().press("choose_vip");
  app.user().waitFor("placeOrder");
  app.capture("plans-cycles");
}

TEST(Screens, plansConfirmation) {
  const Checkout app;
  app.confirmMonthlyVip();
  app.capture("plans-confirm");
}

TEST(Screens, plansPayment) {
  const Checkout app;
  app.confirmMonthlyVip();
  app.user().press("proceedToPay");
  app.user().waitFor("paymentQrCode");
  app.capture("plans-pay-fiat");
  // Goes back from the QR code to the choice of method, which is why proceedToPay is pressed a
  // second time.
  app.user().press("changeMethod");
  app.user().press("method_usdt_bsc");
  app.user().press("proceedToPay");
  app.user().waitFor("copyAddress");
  app.capture("plans-pay-coins");
}

TEST(Screens, plansAround) {
  const Checkout app;
  app.user().press("comparePlans");
  app.user().waitFor("closeComparison");
  app.capture("plans-compare");
  app.user().press("closeComparison");
  showPaymentSuccessSheet(app, {{"name", "VIP 月付"}}, Json{{"expire_date", "2026-04-01T00:00:00Z"}});
  app.user().waitFor("startUsing");
  app.capture("plans-paid");
  app.user().press("startUsing");
  showBindEmailPrompt(app);
  app.user().waitFor("bindNow");
  app.capture("plans-bind-prompt");
}

TEST(Screens, trafficPack) {
  const WholeClient app;
  showTrafficPackDialog(
      app, {.packGb = 50, .priceCny = 5, .priceUsdt = 0.7, .balanceUsdt = 0, .reason = "auto_cap_reached"});
  app.user().waitFor("buyTrafficPack");
  app.capture("traffic-pack");
}

}  // namespace
}  // namespace vesk
