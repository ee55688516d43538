/*
 * Builds the sign-in gate as a full page, in one arrangement for mobile and one for desktop around
 * the same form. The page makes a single GateForm and hands it to each rebuild, so a change of
 * breakpoint replaces the views but not what the user typed or the mode chosen. The form content
 * and the optional support button are built first and then placed by the layout. Beside this, a
 * check for a newer client starts once the page view exists, since the prompt needs that view's
 * lifetime.
 */
#include "features/auth/widget/auth_gate_page.h"

#include "features/app_update/widget/update_dialog.h"
#include "features/auth/widget/gate_form.h"
#include "features/auth/widget/wireframe_globe.h"
#include "features/notices/data/service_notices.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/widget/logo.h"
#include "features/shell/widget/navigation.h"
#include "ui/kit.h"
#include "ui/router/page_stack.h"

namespace vesk {
namespace {

View brandHeader(bool compact) {
  const View words = column(text("Vesk").font(20, 800).lineHeight(1.2),
                            text("Vesk is best!").fontSize(12).color(gateColors::muted).leftToRight());
  if (compact) return column(logo(32), words.align(Align::center)).align(Align::center).spacing(6);
  return row(logo(32), words.align(Align::start)).spacing(12);
}

// Gives an empty View when the navigation has no support page, and both layouts test for that
// before they set margins.
View supportButton(Container& container) {
  Navigation& navigation = container.get(navigationProvider);
  if (!navigation.has(Page::support)) return {};
  return row(icon(icons::chatBubble.outlined(), 16).color(colors::accent),
             text(live("navSupport")).font(13, 500))
      .spacing(8)
      .padding(14, 9)
      .round()
      .background(gateColors::field)
      .border(gateColors::line)
      .named("supportButton")
      .onTap([&navigation] { navigation.push(Page::support); });
}

View desktopLayout(View form, View support) {
  const View card = column(scrollView(form.padding(28, 22, 28, 18)))
                        .width(380)
                        .radius(20)
                        .clip()
                        .background(gateColors::card)
                        .border(gateColors::line);
  const View middle =
      row(wireframeGlobe(360).height(360).expand(), card).spacing(32).maxWidth(960).fullWidth();
  return stack(middle.margin(32, 20).at(Qt::AlignHCenter),
               brandHeader(false).margin(28, 24).at(Qt::AlignTop | Qt::AlignLeft),
               support ? support.margin(20, 16).at(Qt::AlignBottom | Qt::AlignRight) : View());
}

View mobileLayout(View form, View support, const Observable<bool>& isSignUp) {
  const View space = stack().expand();
  // The animation is attached to the space it fills, so the space has to exist before the globe
  // can be made and added to it. The side goes from 250 to 140 in 220 ms when the form turns to
  // signing up, where it shows three more fields.
  const Observable<double> side =
      animated(space, [isSignUp] { return isSignUp.get() ? 140.0 : 250.0; }, 220ms);
  space.element()->add(wireframeGlobe(side).element());
  const View panel = column(scrollView(form.padding(24, 20, 24, 12)),
                            support ? support.margin(16, 0, 16, 12).alignSelf(Align::end) : View())
                         .radius(24, 0)
                         .clip()
                         .background(gateColors::card);
  return column(brandHeader(true).margin(0, 20, 0, 8), space, panel);
}

// Somebody who has not signed in yet may be on a version that the service no longer serves well.
Task<void> offerNewerVersion(Lifetime page, Container& container) {
  // Without an answer from the service there is no prompt.
  if (const auto answer = co_await container.get(serviceNoticesProvider).checkAppUpdate())
    co_await promptIfNewer(page, container, *answer);
}

}  // namespace

View authGatePage(const PageContext& context) {
  Container& container = context.container;
  // Made outside the rebuilding callback. Inside it, crossing the mobile breakpoint would start an
  // empty form. It is shared because the callbacks of the views hold it too.
  const auto form = std::make_shared<GateForm>(container);
  const View page = rebuiltFor(
      container.get(activeBreakpointNotifierProvider).isMobile(), [&container, form](bool isMobile) {
        const View content = gateForm(container, form, isMobile);
        const View support = supportButton(container);
        return isMobile ? mobileLayout(content, support, form->isSignUp) : desktopLayout(content, support);
      });
  offerNewerVersion(page.element(), container);
  return page.background(gateColors::page).color(colors::white).named("authGate");
}

}  // namespace vesk
