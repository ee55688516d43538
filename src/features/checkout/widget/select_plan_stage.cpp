// The first stage: a card for each package, and how the service deducts.
#include "features/checkout/model/money.h"
#include "features/checkout/widget/checkout_marks.h"
#include "features/checkout/widget/checkout_stages.h"

namespace vesk {
namespace {

// Width from which the cards stand in a grid; a narrower sheet stacks them in one column.
constexpr int kWideFrom = 520;
// Width from which a third column is allowed, though packageGrid uses it only when there are at
// least three packages.
constexpr int kThreeColumnsFrom = 780;

// With fillHeight a stretch goes in above the button, so the buttons of neighbouring grid cards
// line up although their bullet lists differ in length. In a single column there is no neighbour
// to match, and the card keeps its natural height.
View packageCard(const PlanPackageSpec& spec, const Action& choose, bool fillHeight) {
  const Color edge = spec.isCurrent ? checkout::accent : colors::outlineVariant;
  const View title = row(text(spec.title, Type::title).weight(700).expand(),
                         spec.isCurrent ? pill(live("plCurrentPlanBadge"), checkout::accent) : View())
                         .spacing(8);
  const View price = row(text("¥").fontSize(18).weight(600),
                         text(spec.price).fontSize(32).weight(700).tabular(), text(spec.unit, Type::muted))
                         .spacing(2)
                         .align(Align::end);
  // The hint keeps its height of 17 even when the package has none, so a missing hint does not
  // pull the divider and the lines below it out of step with the other cards.
  const View hint = text(spec.annualHint.value_or(""), Type::caption).color(checkout::accentInk).height(17);
  const auto line = [](Icon symbol, const QString& words) {
    return row(icon(symbol, 18).color(checkout::accentInk), text(words).expand()).spacing(8);
  };
  const View bullets =
      column(each(spec.bullets, [](const QString& bullet) {
        return row(icon(icons::check, 16).color(checkout::confirmed), text(bullet, Type::body).expand())
            .spacing(8)
            .align(Align::start);
      })).spacing(6);
  const View button = checkout::accentButton(live(spec.isCurrent ? "plRenewBtn" : "plSelectBtn"), choose)
                          .named("choose_" + spec.tier);
  return column(title, price, hint, divider(), line(icons::dataUsage, spec.trafficLine),
                line(icons::speed, spec.speedLine), bullets, fillHeight ? stretch() : View(), button)
      .spacing(12)
      .padding(18)
      .background(Color(0xFFFFFFFF, 0xFF23242C))
      .border(edge, spec.isCurrent ? 1.8 : 1)
      .radius(18)
      .named("package_" + spec.tier);
}

View autoDeductionNoticeCard() {
  // The text is passed as a function, so serviceText is looked up when the view evaluates it, not
  // once while the card is built. The key is captured as a bare pointer, which requires string
  // literals like the ones passed below.
  const auto rule = [](const char* key) {
    return text([key] { return "•  " + serviceText(key); }, Type::muted);
  };
  return column(row(icon(icons::info.outlined(), 18).color(checkout::accentInk),
                    text(live("plAutoRulesTitle"), Type::title))
                    .spacing(8),
                rule("plAutoRule1"), rule("plAutoRule2"), rule("plAutoRule3"), rule("plAutoRule4"))
      .spacing(8)
      .padding(16)
      .background(colors::surfaceContainerHigh.opacity(0.6))
      .radius(16);
}

View packageGrid(const QList<PlanPackageSpec>& specs, bool wide, bool threeColumns,
                 const std::function<Action(const PlanPackageSpec&)>& chooser) {
  if (!wide) {
    return column(each(specs,
                       [&](const PlanPackageSpec& spec) { return packageCard(spec, chooser(spec), false); }))
        .spacing(14);
  }
  // At a width of 800, three packages get three columns but two packages get two, so no column
  // stays empty. At 600, three packages share two columns and the last one wraps.
  const int columns = threeColumns && specs.size() > 2 ? 3 : 2;
  return grid(
             columns,
             each(specs, [&](const PlanPackageSpec& spec) { return packageCard(spec, chooser(spec), true); }))
      .spacing(14);
}

}  // namespace

View selectPlanStage(Container& container, const std::shared_ptr<CheckoutNotifier>& checkout) {
  // The packages are built again whenever the catalogue, the user or the discount changes.
  const View cards = dynamic([&container, checkout] {
    CheckoutNotifier& sheet = *checkout;
    // Read once for both uses, so that the prices on the cards and the cycle picker opened from
    // them go by the same discount state.
    const bool discountActive = sheet.discountActive().get();
    const QList<PlanPackageSpec> specs = buildPackageSpecs(
        sheet.plans.get(), sheet.userInfo.get(), discountActive, container.get(clockProvider).now());
    // Makes the action for one card. It captures by value because it runs on a later tap, when
    // this builder's locals are gone.
    const auto chooser = [&container, checkout, discountActive](const PlanPackageSpec& spec) -> Action {
      return [&container, checkout, discountActive, spec] {
        spawn(checkout.get(), [&container, checkout, discountActive, spec]() -> Task<void> {
          // An empty result means that no cycle was picked, and the user stays at this stage.
          // Otherwise the tier comes from the card and the plan from the picker.
          const std::optional<Json> plan = co_await showCyclePickerSheet(container, discountActive, spec);
          if (plan) co_await checkout->enterConfirmOrder(spec.tier, *plan);
        });
      };
    };
    // The two nested breakpoints give three layouts: one column below 520, two columns from 520,
    // and up to three from 780. Specs and chooser are copied because the layout functions can run
    // after this builder has returned.
    return responsive(kWideFrom, [specs, chooser](bool wide) {
      return responsive(kThreeColumnsFrom, [specs, chooser, wide](bool three) {
        return packageGrid(specs, wide, three, chooser);
      });
    });
  });
  return column(cards, autoDeductionNoticeCard()).spacing(16);
}

// Both values are observed, so the banner counts down and changes its name in place without being
// built again.
View countdownBanner(const Observable<std::optional<qint64>>& remainingSeconds,
                     const Observable<QString>& label) {
  const Text name = [label] { return label.get().isEmpty() ? serviceText("discountDefault") : label.get(); };
  const Text left = [remainingSeconds] {
    return serviceText("countdown", {{"t", countdownText(remainingSeconds.get().value_or(0))}});
  };
  // A missing remaining time counts as 0, so the banner is hidden both when there is no countdown
  // and once it has run out; 1 is the last second shown.
  return row(icon(icons::schedule, 18), text(name).weight(600).expand(), text(left).tabular().weight(600))
      .spacing(8)
      .padding(14, 10)
      .color(Color(0xFF7A4B00, 0xFFFFCC66))
      .background(Color(0xFFFFF1D6, 0xFF3A2E12))
      .radius(12)
      .named("discountCountdown")
      .visibleWhile([remainingSeconds] { return remainingSeconds.get().value_or(0) >= 1; });
}

}  // namespace vesk
