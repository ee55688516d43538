/*
 * Hosts the checkout either as a sheet over the client or as a page in a tab. Both entry points
 * create a `CheckoutNotifier`, give it the dialogs it may need as callbacks, and draw the same
 * view around it. A header and a body then follow the notifier's state: the body reduces it to one
 * `Body` value and builds the matching stage, and the stages write the user's choices back to the
 * notifier, which moves the view on. The closures share ownership of the notifier, so it lives as
 * long as the view.
 */
#include "features/checkout/widget/plans_sheet.h"

#include "features/account/model/user_tier_status.h"
#include "features/auth/widget/auth_panel.h"
#include "features/auth/widget/bind_email_sheet.h"
#include "features/auth/widget/pay_identity_gate.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/checkout/model/order_summary.h"
#include "features/checkout/model/plan_packages.h"
#include "features/checkout/notifier/checkout_notifier.h"
#include "features/checkout/widget/checkout_marks.h"
#include "features/checkout/widget/checkout_stages.h"
#include "features/checkout/widget/payment_success.h"
#include "features/checkout/widget/tier_comparison_sheet.h"
#include "features/control_plane/data/client_events.h"
#include "ui/router/page_stack.h"

namespace vesk {
namespace {

using SharedCheckout = std::shared_ptr<CheckoutNotifier>;

// Without an active paid tier the line is the idle text. Otherwise it gives the tier and its end
// date; the user data and `expire_date` are used unchecked there, which relies on `activePaidTier`
// naming a tier only when both are present. Any tier other than "svip" is worded as VIP.
QString subtitleOf(const std::optional<Json>& userInfo, DateTime now) {
  const std::optional<QString> tier = activePaidTier(userInfo, now);
  if (!tier) return serviceText("plSubIdle");
  const QDate until = DateTime::parse(toText(field(*userInfo, "expire_date")))->toQDateTime().date();
  TextVars vars = dateVars(until);
  vars.append({"tier", serviceText(*tier == "svip" ? "plTierSvip" : "plTierVip")});
  return serviceText("plSubActive", vars);
}

// The header of the first stage. The subtitle is a function of the user data, so it changes when
// the account is refreshed, and the countdown gets the observables themselves for the same reason.
View selectionHeader(Container& container, const SharedCheckout& checkout) {
  CheckoutNotifier& sheet = *checkout;
  const Clock& clock = container.get(clockProvider);
  const std::optional<QString> region = sheet.options.region;
  // Plans and user data are read at the tap, so the comparison shows what is loaded by then.
  const Action compare = [&container, &sheet] {
    showTierComparison(container, sheet.plans.get(), sheet.userInfo.get());
  };
  return column(
             row(column(text(live(sheet.options.embedded ? "navPlans" : "buyPlan"), Type::headline),
                        text([&sheet, &clock] { return subtitleOf(sheet.userInfo.get(), clock.now()); },
                             Type::muted))
                     .spacing(4)
                     .expand(),
                 iconButton(icons::info.outlined(), live("plCompareTooltip"), compare).named("comparePlans"))
                 .align(Align::start),
             region && !region->isEmpty()
                 ? text([region] { return serviceText("unlockRegionLine", {{"r", *region}}); })
                       .color(checkout::accentInk)
                       .weight(600)
                 : View(),
             countdownBanner(sheet.discountRemainingSec, sheet.discountLabel))
      .spacing(10);
}

// Serves both later stages, with a title that follows the stage; where the back button leads is up
// to the notifier.
View stageHeader(const SharedCheckout& checkout) {
  CheckoutNotifier& sheet = *checkout;
  const Text title = [&sheet] {
    return serviceText(sheet.stage.get() == CheckoutStage::payment ? "plPaymentTitle"
                                                                   : "plConfirmOrderTitle");
  };
  return row(iconButton(icons::arrowBack, live("uiBack"), [&sheet] { sheet.back(); })
                 .background(colors::surfaceContainerHigh)
                 .round()
                 .named("checkoutBack"),
             text(title, Type::titleLarge).expand())
      .spacing(12);
}

// What the body can show. `none` is the blank state of a later stage that has no selected plan.
enum class Body { loading, failed, none, selectPlan, confirmOrder, payment };

// The order of the tests matters. Loading comes first, so a retry shows the spinner and not the
// previous failure. An empty list counts as a failure, which gives the user a retry instead of a
// bare page. Choosing a plan needs no selection, but the two stages after it do, so the check for
// a plan stands between them; `confirmOrderStage` depends on it, as its pills dereference the
// plan.
Body bodyOf(const CheckoutNotifier& sheet) {
  if (sheet.loading.get()) return Body::loading;
  if (sheet.loadFailed.get() || sheet.plans.get().isEmpty()) return Body::failed;
  if (sheet.stage.get() == CheckoutStage::selectPlan) return Body::selectPlan;
  if (!sheet.selectedPlan.get()) return Body::none;
  return sheet.stage.get() == CheckoutStage::confirmOrder ? Body::confirmOrder : Body::payment;
}

// A stage is built when it comes on screen and redraws itself, so that what it keeps (the promo code, the
// payment's watch) lasts until the sheet shows something else.
View body(Container& container, const SharedCheckout& checkout) {
  CheckoutNotifier& sheet = *checkout;
  // Reduces many observables to one value, so a change such as another pay method, which leaves
  // that value as it was, keeps the stage and its state.
  const Observable<Body> shown = [&sheet] { return bodyOf(sheet); };
  return rebuiltFor(shown, [&container, checkout, &sheet](Body now) -> View {
    switch (now) {
      case Body::loading: return center(spinner()).minHeight(240);
      case Body::failed:
        return emptyState(icons::cloudOff, live("plansLoadFailed"), live("retry"),
                          [&sheet] { sheet.loadPlans(); })
            .minHeight(240);
      case Body::none: return {};
      case Body::selectPlan: return selectPlanStage(container, checkout);
      case Body::confirmOrder: return confirmOrderStage(checkout);
      case Body::payment: return paymentStage(container, checkout);
    }
    return {};
  });
}

// An empty `close` means that the view is a page: it then has no close button, a different padding
// and the page's background instead of a sheet's surface.
View plansSheet(Container& container, const SharedCheckout& checkout, const Action& close) {
  CheckoutNotifier& sheet = *checkout;
  const View header = dynamic([&container, checkout, &sheet]() -> View {
    if (sheet.stage.get() == CheckoutStage::selectPlan) return selectionHeader(container, checkout);
    return stageHeader(checkout);
  });
  const View topBar =
      close ? row(stretch(), iconButton(icons::close, TR(common.close), close).named("closePlans")) : View();
  // As a page, its title sits where every other page's bar puts its own.
  const View content = column(header, body(container, checkout)).spacing(18);
  return column(topBar,
                scrollView(close ? content.padding(20, 4, 20, 24) : content.padding(16, 15, 16, 24)).expand())
      .background(close ? colors::surface : colors::background);
}

// Gives the notifier its dialogs as functions, so it can await them without knowing any widgets.
// `close` is left unset, because only the sheet has something to close; `showPlansSheet` adds it.
// The callbacks refer to the container, which must outlive the notifier.
CheckoutPrompts promptsFor(Container& container) {
  return {
      .identityGate =
          [&container] {
            return showPayIdentityGate(container,
                                       [&container] { return showBindEmailSheet(container, "pay_gate"); });
          },
      .signInAgain = [&container](QString email) { return showReloginSheet(container, std::move(email)); },
      .paymentSuccess =
          [&container](Json plan, std::optional<Json> user) {
            return showPaymentSuccessSheet(container, std::move(plan), std::move(user));
          },
      .bindEmailPrompt = [&container] { return showBindEmailPrompt(container); },
  };
}

}  // namespace

// Reports the opening, has the pending order watcher check and clear, and then waits until the
// sheet is closed. The arguments live in the coroutine for that whole time, which is why the
// builder may capture them by reference.
Task<void> showPlansSheet(Container& container, QString source, std::optional<QString> region,
                          std::optional<Json> resumeOrder) {
  Json detail{{"source", source}};
  // The region is added only when it has text, so the event carries no empty field.
  if (region && !region->isEmpty()) detail["region"] = *region;
  container.get(clientEventsProvider).reportClientEvent({"upsell_opened", detail});
  // Stays in scope until the sheet has closed, as the coroutine ends only after that.
  const Owner caller;
  container.get(pendingOrderWatcherProvider).checkAndClear(caller);

  const auto build = [&](const Close<>& close) {
    CheckoutPrompts prompts = promptsFor(container);
    prompts.close = [close] { close(); };
    // The `false` marks this as not embedded, which selects the sheet's title; `resumeOrder` is
    // passed on for the notifier to handle.
    const auto checkout = std::make_shared<CheckoutNotifier>(
        container, PlansSheetOptions{source, region, false, resumeOrder}, std::move(prompts));
    // The notifier is told before the sheet goes, while its view still exists. The action also
    // holds a share of the notifier.
    const Action closeButton = [checkout, close] {
      checkout->closing();
      close();
    };
    return plansSheet(container, checkout, closeButton);
  };
  co_await container.get(overlaysProvider)
      .showSheet(build, {.maxWidth = 980, .maxHeight = 0.92, .dragHandle = true});
}

// The same checkout as a tab: embedded, with its own source name, no region and no order to
// resume. The empty action and the unset `close` prompt go together, as a tab has nothing to
// close.
View plansTabPage(const PageContext& context) {
  Container& container = context.container;
  const auto checkout = std::make_shared<CheckoutNotifier>(
      container, PlansSheetOptions{.source = "tab_plans", .embedded = true}, promptsFor(container));
  return plansSheet(container, checkout, {});
}

}  // namespace vesk
