/*
 * Offers a traffic pack in a dialog, buys it on request and reports whether that succeeded. The
 * dialog and the purchase task share one state object: the task sets the progress and error, and
 * the views observe them. A failed attempt leaves the dialog open for another try, while success
 * closes it with true. A flag in the container turns away a second call while a dialog is open.
 */
#include "features/checkout/widget/traffic_pack_dialog.h"

#include "features/checkout/data/traffic_packs.h"
#include "features/checkout/model/money.h"
#include "features/checkout/widget/checkout_marks.h"

namespace vesk {
namespace {

// One dialog at a time, so that repeated taps on the caller's link cannot stack them.
struct TrafficPackDialogFlag {
  bool open = false;
};
constexpr Provider<TrafficPackDialogFlag> trafficPackDialogFlagProvider{"trafficPackDialogFlagProvider"};

// State of one opened dialog. It is shared by pointer because the dialog's views and the purchase
// task both hold on to it.
struct Purchase {
  State<bool> buying;
  State<std::optional<QString>> error;
};

// The parameters other than the container are taken by value, so that the coroutine keeps its own
// copies across the wait.
Task<void> buy(Container& container, std::shared_ptr<Purchase> purchase, Close<bool> close) {
  purchase->buying.set(true);
  purchase->error.set(std::nullopt);
  const std::optional<PackPurchase> answer = co_await container.get(trafficPacksProvider).buyTrafficPack();
  // Success closes the dialog with buying still set, so the buttons do not become usable again in
  // between.
  if (answer && !answer->error) co_return close(true);
  purchase->buying.set(false);
  // No answer at all is reported as a network error, while an answer that carries an error gets
  // the text for that error.
  purchase->error.set(answer ? packFailureText(*answer->error) : serviceText("packNetworkError"));
}

View offerBox(const TrafficPackOffer& offer) {
  return row(column(text(fixedDecimals(offer.packGb, 0) + " GB").fontSize(28).weight(700).tabular(),
                    text(live("packNoRollover"), Type::caption))
                 .expand(),
             column(text("¥" + fixedDecimals(offer.priceCny, 0)).fontSize(22).weight(700).tabular(),
                    text("≈ $" + fixedDecimals(offer.priceUsdt, 2), Type::muted).tabular())
                 .align(Align::end))
      .padding(16)
      .background(checkout::accent.opacity(0.1))
      .radius(14);
}

View packDialog(Container& container, const TrafficPackOffer& offer,
                const std::shared_ptr<Purchase>& purchase, const Close<bool>& close) {
  const bool affordable = isAffordable(offer);
  const State<bool> buying = purchase->buying;
  const Action buyNow = [&container, purchase, close] {
    // The purchase is tied to the lifetime that comes with close, not to the button that was
    // pressed.
    spawn(close.lifetime(), [&container, purchase, close] { return buy(container, purchase, close); });
  };
  // When the offer is not affordable the button changes its label and gets an empty action, so no
  // purchase can start from it.
  const View buyButton = filledButton(live(affordable ? "packBuyNow" : "packEarnPoints"),
                                      affordable ? buyNow : Action(), {.loading = buying})
                             .named("buyTrafficPack");
  return dialog(
      [] { return "🛒 " + serviceText("packTitle"); },
      column(text([reason = offer.reason] { return packSubtitle(reason); }, Type::muted), offerBox(offer),
             text(live("packBalance", {{"n", fixedDecimals(offer.balanceUsdt, 2)}})).tabular(),
             text([purchase] { return purchase->error.get().value_or(""); })
                 .color(checkout::failure)
                 .visibleWhile([purchase] { return purchase->error.get().has_value(); }))
          .spacing(12),
      {textButton(live("packLater"), close.with(false)).disabledWhile(buying).named("packLater"), buyButton});
}

}  // namespace

Task<bool> showTrafficPackDialog(Container& container, TrafficPackOffer offer) {
  TrafficPackDialogFlag& flag = container.get(trafficPackDialogFlagProvider);
  if (flag.open) co_return false;
  // Set before the first wait, so that a second call finds it set however soon it comes.
  flag.open = true;
  // Clears the flag however the coroutine ends, including by an exception; otherwise no further
  // dialog could open.
  const auto closed = qScopeGuard([&flag] { flag.open = false; });
  const auto purchase = std::make_shared<Purchase>();
  // A tap outside would lose the result of a purchase under way.
  const Observable<bool> dismissible = purchase->buying.map(std::logical_not());
  // The builder may capture by reference because offer and purchase live in this coroutine's
  // frame, which waits here until the dialog has closed.
  const std::optional<bool> bought =
      co_await container.get(overlaysProvider)
          .showDialog<bool>(
              [&](const Close<bool>& close) { return packDialog(container, offer, purchase, close); },
              {.dismissible = dismissible});
  // A dialog dismissed without a result counts as not bought.
  co_return bought.value_or(false);
}

}  // namespace vesk
