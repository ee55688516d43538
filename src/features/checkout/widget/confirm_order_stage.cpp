// The second stage: the order about to be placed, and the way to pay it.
#include "features/checkout/model/billing_cycles.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/order_summary.h"
#include "features/checkout/model/pay_methods.h"
#include "features/checkout/widget/checkout_marks.h"
#include "features/checkout/widget/checkout_stages.h"

namespace vesk {
namespace {

// Width in pixels from which the order summary and the payment methods stand side by side; below
// it they are stacked.
constexpr int kSideBySideFrom = 680;

// Writes the amount with two decimals, so 28 becomes ¥28.00; `size` is the font size. Callers pass
// the payable price, the order's total in both cards.
View yuan(double amount, double size) {
  return text("¥" + fixedDecimals(amount, 2)).fontSize(size).weight(700).tabular();
}

// Offers the other billing cycles of the chosen tier, so the user can switch without going back. A
// plan must be selected, since the optional is dereferenced unchecked; the plans sheet shows this
// stage only while there is one.
View cyclePills(CheckoutNotifier& sheet, bool discountActive) {
  const Json selected = *sheet.selectedPlan.get();
  const QList<Json> plans = cyclePlansOf(sheet.plans.get(), sheet.selectedTier.get(), selected);
  // With fewer than two cycles there is nothing to choose between, so an empty view takes the
  // place of the row.
  if (plans.size() < 2) return {};
  return wrap(each(plans,
                   [&sheet, &selected, discountActive](const Json& plan) {
                     // Plans are matched by id, not as whole objects, so a differing field
                     // elsewhere does not lose the highlight.
                     const bool chosen = field(plan, "id") == field(selected, "id");
                     // A plan whose `days` is missing or not a whole number is treated as a 30-day
                     // one, here and in the card's tag.
                     const int days = static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(30));
                     // The tap handler copies `plan` because it runs long after this loop, whereas
                     // `selected` is needed only while the pills are being built. A tap does no
                     // more than set the selected plan; the stage reads that value, so price, tag
                     // and highlight all follow from the rebuild.
                     return row(text(cyclePillShortLabel(days)).weight(600),
                                text("¥" + wholeOr(displayPrice(plan, discountActive), 2)).tabular())
                         .spacing(6)
                         .padding(12, 7)
                         .background(chosen ? checkout::accent : colors::surfaceContainerHigh)
                         .color(chosen ? checkout::onAccent : colors::onSurface)
                         .round()
                         .checkedWhile(chosen, QAccessible::RadioButton)
                         .named("pill_" + QString::number(days))
                         .onTap([&sheet, plan] { sheet.selectedPlan.set(plan); });
                   }))
      .spacing(8);
}

// The fixed label width lines up the values of successive rows, and aligning at the start keeps
// the label beside the first line of a value that wraps.
View labelled(const char* key, const QString& value) {
  return row(text(live(key), Type::muted).width(110), text(value).expand()).align(Align::start);
}

// Answers a promo code on the spot through `promoMessage`, without touching the order's price.
// Both states belong to the stage and are handed in, so this row can be rebuilt without losing
// them. The message line stays hidden until the button has set a message.
View promoRow(const OrderSummary& summary, const State<QString>& code,
              const State<std::optional<QString>>& message) {
  const bool discountShown = summary.discountShown;
  return column(row(textField(code, {.hint = live("plPromoHint")}).expand().named("promoCode"),
                    outlinedButton(live("plApplyBtn"),
                                   [code, message, discountShown] {
                                     // The code is read at the tap, so it is the latest text,
                                     // while `discountShown` is the value this row was built with.
                                     message.set(promoMessage(code.get(), discountShown));
                                   })
                        .named("applyPromo"))
                    .spacing(10),
                text([message] { return message.get().value_or(""); }, Type::caption)
                    .color(discountShown ? checkout::confirmed : colors::onSurfaceVariant)
                    .visibleWhile([message] { return message.get().has_value(); }))
      .spacing(6);
}

// Lays out the order so that its figures add up. With a list price of 100 and a price of 80 and
// the discount shown, the subtotal is ¥100.00, the discount line -¥20.00 and the total ¥80.00.
// Without a shown discount that line is absent, and subtotal and total are both the price.
View summaryCard(CheckoutNotifier& sheet, const OrderSummary& summary, int days, bool discountActive,
                 const State<QString>& code, const State<std::optional<QString>>& message) {
  // The label is optional: an empty one selects the wording that has no place for it.
  const QString label = sheet.discountLabel.get();
  const View discount =
      summary.discountShown
          ? row(text(label.isEmpty() ? serviceText("plDiscountPlain")
                                     : serviceText("plDiscountWithLabel", {{"label", label}}))
                    .expand(),
                text("-¥" + fixedDecimals(summary.listPrice - summary.price, 2)).tabular())
                .color(checkout::confirmed)
          : View();
  return checkout::checkoutCard(
      column(row(text(summary.title, Type::title).weight(700).expand(),
                 pill(cycleTagLabel(days), checkout::accentInk)),
             cyclePills(sheet, discountActive), labelled("plLabelTraffic", summary.trafficLine),
             labelled("plLabelEffective", summary.effectiveLine), checkout::dashedDivider().margin(0, 2),
             promoRow(summary, code, message),
             row(text(live("plSubtotal"), Type::muted).expand(),
                 text("¥" + fixedDecimals(summary.discountShown ? summary.listPrice : summary.price, 2))
                     .tabular()),
             discount, divider(),
             row(text(live("plTotal"), Type::title).expand(), yuan(summary.price, 28).named("orderTotal")))
          .spacing(12));
}

// Draws one selectable method. Whether it is chosen is settled while building, so the highlight
// moves only because the stage reads `methodId` and builds the rows again after a tap. The handler
// keeps a copy of the id, not a reference to `method`.
View methodRow(const PayMethodOption& method, CheckoutNotifier& sheet) {
  const bool chosen = method.id == sheet.methodId.get();
  // Both forms are 18 pixels across, so choosing a method does not shift the text beside it.
  const View selector = chosen
                            ? center(dot(checkout::onAccent, 6)).size(18).background(checkout::accent).round()
                            : View(gap(18)).border(colors::outline, 1.5).round();
  return row(checkout::payChannelBrandLogo(method.id, 30),
             column(text(method.title).weight(700).maxLines(1),
                    text(method.subtitle, Type::caption).maxLines(1))
                 .expand(),
             selector)
      .spacing(12)
      .padding(10, 8)
      .background(chosen ? checkout::accent.opacity(0.12) : colors::transparent)
      .radius(12)
      .checkedWhile(chosen, QAccessible::RadioButton)
      .named("method_" + method.id)
      .onTap([&sheet, id = method.id] { sheet.methodId.set(id); });
}

// Only the list of methods scrolls, in at most 206 pixels, so the amount due and the pay button
// keep their place under it however many methods there are. The button starts the payment with
// whatever plan and method the notifier holds at that moment.
View methodCard(CheckoutNotifier& sheet, const OrderSummary& summary) {
  const View methods = column(each(payMethodOptions(), [&sheet](const PayMethodOption& method) {
                         return methodRow(method, sheet);
                       })).spacing(4);
  return checkout::checkoutCard(
      column(row(text(live("plPayMethodTitle"), Type::title).expand(),
                 text(live("plScrollMore"), Type::caption)),
             scrollView(methods).maxHeight(206), divider(),
             row(text(live("plAmountDue"), Type::muted).expand(), yuan(summary.price, 24)),
             checkout::accentButton(live("plProceedToPay"), [&sheet] { sheet.startPaymentExecution(); })
                 .named("proceedToPay"),
             text(live("plAutoRefreshHint"), Type::caption).textAlign(Align::center))
          .spacing(12));
}

}  // namespace

View confirmOrderStage(const std::shared_ptr<CheckoutNotifier>& checkout) {
  CheckoutNotifier& sheet = *checkout;
  // The promo box keeps what was typed while the stage is rebuilt.
  const State<QString> code;
  // Empty until a code has been applied; like the code, it lives outside the dynamic part, or each
  // rebuild would wipe it.
  const State<std::optional<QString>> message;
  // The closure holds the shared pointer as well as the reference, which keeps the notifier alive
  // for the handlers that use `sheet`.
  return dynamic([checkout, &sheet, code, message] {
    const Json plan = sheet.selectedPlan.get().value_or(Json::object());
    const bool discountActive = sheet.discountActive().get();
    // Reading the language here makes a switch of language rebuild the summary, whose lines are
    // composed as finished strings.
    const bool chinese = AuthI18n::langNotifier().get() == "zh";
    const OrderSummary summary =
        orderSummaryOf(plan, sheet.userInfo.get(), discountActive, sheet.now(), chinese);
    const int days = static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(30));
    // What the cards below read, so that a change builds them again.
    sheet.methodId.get();
    sheet.selectedTier.get();
    sheet.plans.get();
    sheet.discountLabel.get();
    // The cards are built inside this callback, from copies of the summary and the states; only
    // the notifier is shared by reference.
    return responsive(kSideBySideFrom, [=, &sheet](bool wide) {
      const View summaryView = summaryCard(sheet, summary, days, discountActive, code, message);
      const View methods = methodCard(sheet, summary);
      // The summary gets the larger share, 13 parts to 10, and each card keeps its own height from
      // the top.
      if (wide) return row(summaryView.expand(13), methods.expand(10)).spacing(16).align(Align::start);
      return column(summaryView, methods).spacing(14);
    });
  });
}

}  // namespace vesk
