// The billing cycles of one package, with what each saves, closing with the plan that the user chose.
#include "features/checkout/model/billing_cycles.h"
#include "features/checkout/model/money.h"
#include "features/checkout/model/plan_packages.h"
#include "features/checkout/widget/checkout_marks.h"
#include "features/checkout/widget/checkout_stages.h"

namespace vesk {
namespace {

// Builds one cycle as a radio tile. All tiles share `selected`: a tap replaces its plan, and the
// colours, border and checked state are functions of it, so the old and the new choice redraw
// without building the sheet again.
View cycleTile(const Json& plan, double monthly, bool discountActive, const State<Json>& selected) {
  // Missing or unreadable days count as 30, which then also decides the title, the saving and the
  // tile's name.
  const int days = static_cast<int>(jsonWholeNumber(field(plan, "days")).value_or(30));
  const double price = displayPrice(plan, discountActive);
  // Worked out again on each read, so that the texts follow a change of language while the sheet is open.
  const auto meta = [days, price] { return cycleMeta(days, price); };
  // Whether there is a badge is settled once, from figures that do not change while the sheet is
  // open; only its wording is worked out again.
  const bool saves = !savingBadge(cycleSaving(days, price, monthly)).isEmpty();
  const Text badge = [days, price, monthly] { return savingBadge(cycleSaving(days, price, monthly)); };
  // Compares ids and holds its own copy of the plan, as it is evaluated long after the loop that
  // builds the tiles.
  const Observable<bool> chosen = [selected, plan] {
    return field(selected.get(), "id") == field(plan, "id");
  };
  // An empty duration leaves out its text altogether, so no blank item stands beside the title.
  const View heading =
      row(text([meta] { return meta().title; }).weight(700),
          meta().duration.isEmpty() ? View() : text([meta] { return meta().duration; }, Type::caption))
          .spacing(6);
  // The badge follows the price, and goes under it where a narrow tile has no room.
  const View priceLine =
      wrap(text("¥" + fixedDecimals(price, 2)).fontSize(24).weight(700).tabular().color([chosen] {
        return chosen.get() ? checkout::accentInk : colors::onSurface;
      }),
           saves ? pill(badge, checkout::confirmed).alignSelf(Align::center) : View())
          .spacing(6);
  return column(heading.maxLines(1), priceLine,
                text([meta] { return meta().subtitle; }, Type::muted).maxLines(1))
      .spacing(4)
      .padding(14, 12)
      .background(
          [chosen] { return chosen.get() ? checkout::accent.opacity(0.12) : colors::surfaceContainerLow; })
      .border([chosen] { return chosen.get() ? checkout::accent : colors::outlineVariant.opacity(0.6); },
              [chosen] { return chosen.get() ? 1.6 : 1.0; })
      .radius(14)
      .checkedWhile(chosen, QAccessible::RadioButton)
      .named("cycle_" + QString::number(days))
      .onTap([selected, plan] { selected.set(plan); });
}

// Answers within the sheet and leaves the total alone. What was typed matters only in being blank
// or not; for other input the message depends on whether a discount is running.
View promoBox(bool discountActive) {
  const State<QString> code;
  const State<std::optional<QString>> message;
  const Action verify = [code, message, discountActive] {
    // Trimming makes a code of spaces count as empty, which gets its own message.
    if (code.get().trimmed().isEmpty()) return message.set(serviceText("plPromoEmptyErr"));
    message.set(serviceText(discountActive ? "plPromoBestActive" : "plPromoInvalid"));
  };
  return column(row(textField(code, {.hint = live("plPromoHint")}).expand(),
                    outlinedButton(live("plVerifyBtn"), verify).named("verifyPromo"))
                    .spacing(10),
                text([message] { return message.get().value_or(""); }, Type::caption)
                    .color(discountActive ? checkout::confirmed : colors::error)
                    .visibleWhile([message] { return message.get().has_value(); }))
      .spacing(6);
}

// Puts the tiles, the promo box and the total around one `selected` state. The close button closes
// without a value and the order button with the selected plan, which is how the caller tells the
// two apart.
View cyclePicker(const PlanPackageSpec& spec, bool discountActive, const Close<Json>& close) {
  // A package without listed cycles still shows one tile, made from its own plan, so there is
  // something to order.
  const QList<Json> cycles = spec.cycles.isEmpty() ? QList<Json>{spec.plan} : spec.cycles;
  // One monthly price serves as the yardstick for all tiles, so their savings can be compared with
  // each other.
  const double monthly = referenceMonthlyPrice(spec, discountActive);
  // Starts on the package's own plan, so the total and the order button have a valid plan before
  // the first tap.
  const State<Json> selected(spec.plan);
  // Uses the same `displayPrice` and discount flag as the tiles, so the total equals the price on
  // the chosen one.
  const Text total = [selected, discountActive] {
    return "¥" + fixedDecimals(displayPrice(selected.get(), discountActive), 2);
  };
  return scrollView(
      column(
          row(text(
                  [spec] {
                    return serviceText("plBuySpecTitle", {{"title", packageTitle(spec.tier, spec.plan)}});
                  },
                  Type::titleLarge)
                  .named("cyclesTitle")
                  .expand(),
              iconButton(icons::close, TR(common.close), [close] { close(); }).named("closeCycles")),
          text(live("plBillingCycleTitle"), Type::title),
          grid(2, each(cycles,
                       [&](const Json& plan) { return cycleTile(plan, monthly, discountActive, selected); }))
              .spacing(10),
          text(live("plPromoOptionalLabel"), Type::title), promoBox(discountActive), divider(),
          row(text(live("plTotalSettledLabel"), Type::muted).expand(),
              text(total).fontSize(26).weight(700).tabular().named("cycleTotal")),
          checkout::accentButton(
              live("plPlaceOrderBtn"), [close, selected] { close(selected.get()); }, 48)
              .named("placeOrder"))
          .spacing(14)
          .padding(20, 4, 20, 24));
}

}  // namespace

// `spec` is taken by value and lives in the coroutine until the sheet has closed, so the builder
// can refer to it. The discount flag is fixed at opening: a discount that ends meanwhile does not
// change the prices shown.
Task<std::optional<Json>> showCyclePickerSheet(Container& container, bool discountActive,
                                               PlanPackageSpec spec) {
  co_return co_await container.get(overlaysProvider)
      .showSheet<Json>([&](const Close<Json>& close) { return cyclePicker(spec, discountActive, close); },
                       {.maxWidth = 560, .dragHandle = true});
}

}  // namespace vesk
