/*
 * Builds the side panel, the bottom bar and the support button. Both bars pass their list of pages
 * to tabItems(), which adds the selection, the colours and the tap, while railItem() or barItem()
 * supplies the shape. Taps on tabs go to Navigation::select(), and the marking follows
 * Navigation::selectedTab(), so the bars keep no state of their own. The account card and the
 * support button push their page instead.
 */
#include "features/shell/widget/navigation_bars.h"

#include "features/shell/notifier/shell_account.h"
#include "features/shell/widget/logo.h"
#include "features/shell/widget/navigation.h"
#include "ui/controls/graphics.h"
#include "ui/controls/surfaces.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

constexpr Color kBarFill = Color::byTheme(colors::surfaceContainerLowest, colors::surfaceContainerLow);

struct ShellRouteAction {
  Page page;
  Icon icon;
  Text label;
};

// Evaluates the condition at each read, so a style given this value follows the selection. The
// lambda holds copies, because it outlives the call.
template <class T>
Observable<T> either(Observable<bool> condition, T whenTrue, T whenFalse) {
  return [=] { return condition.get() ? whenTrue : whenFalse; };
}

using ItemLook = View (*)(const ShellRouteAction&, const Observable<bool>& selected);

Views tabItems(Navigation& navigation, const QList<ShellRouteAction>& actions, ItemLook look) {
  return each(actions, [&](const ShellRouteAction& action) {
    // Copied out of the action, because the closures below outlive this call while the list may be
    // a temporary. Navigation is held by reference and has to outlive the views.
    const Page page = action.page;
    // Home stays even without a page of its own, just as Navigation::go() lets it through. Another
    // missing page yields an empty view.
    if (page != Page::home && !navigation.has(page)) return View();
    const Observable<bool> selected = [&navigation, page] { return navigation.selectedTab() == page; };
    return look(action, selected)
        .color(either(selected, colors::primary, colors::onSurfaceVariant))
        .weight(either(selected, 700, 500))
        .radius(12)
        .named("tab:" + toText(page))
        .onTap([&navigation, page] { navigation.select(page); })
        .checkedWhile(selected, QAccessible::PageTab);
  });
}

View railItem(const ShellRouteAction& action, const Observable<bool>& selected) {
  return row(icon(action.icon, 21), text(action.label).maxLines(1).expand())
      .spacing(12)
      .padding(12, 0, 6, 0)
      .height(44)
      .background(either(selected, colors::primary.opacity(0.12), colors::transparent));
}

View barItem(const ShellRouteAction& action, const Observable<bool>& selected) {
  // The symbol sets its own colours, since it turns white on the accent fill when selected. The
  // label below keeps the primary colour that tabItems() gives the whole item.
  const View symbol = center(icon(action.icon, 20))
                          .size(32)
                          .radius(10)
                          .background(either(selected, colors::accent, colors::transparent))
                          .color(either(selected, colors::white, colors::onSurfaceVariant));
  return column(symbol, text(action.label).fontSize(11).maxLines(1))
      .align(Align::center)
      .spacing(2)
      .padding(0, 4)
      .expand();
}

View avatar(const Text& email) {
  // A mail text that begins with "q" gives "Q". An empty one gives an empty initial, for which the
  // person icon stands in.
  const Text initial = email.map([](const QString& address) { return address.left(1).toUpper(); });
  return center(dynamic([initial] {
           return initial.get().isEmpty() ? icon(icons::person, 16) : text(initial).font(13, 700);
         }))
      .size(30)
      .round()
      .background(colors::primaryContainer)
      .color(colors::onPrimaryContainer);
}

View accountCard(Container& container) {
  Navigation& navigation = container.get(navigationProvider);
  const Text email = container.get(shellAccountProvider).email();
  const Text tier = container.get(shellAccountProvider).tier();
  // Read anew whenever the address changes, so the general label gives way to the address once
  // there is one.
  const Text name = [email] {
    return email.get().isEmpty() ? serviceTextOr("myAccount", "Account") : email.get();
  };
  // Whatever is neither "svip" nor "vip", an empty tier included, is shown as the free one. The
  // match is exact, and the paid colour below tests the same two values, so a new tier has to be
  // added in both places.
  const Text tierName = [tier] {
    if (tier.get() == "svip") return serviceTextOr("homeTierSvip", "SVIP");
    return tier.get() == "vip" ? serviceTextOr("homeTierVip", "VIP") : serviceTextOr("homeTierFree", "Free");
  };
  const Observable<bool> paid = [tier] { return tier.get() == "vip" || tier.get() == "svip"; };
  // Pushed even in the layout where the account is also a tab, so the page opens over the whole
  // window with a way back.
  const Action open = [&navigation] { navigation.push(Page::account); };

  // Without an account page the card still shows name and tier, but gets an empty action. The
  // tooltip carries the whole address, which the single line may cut off.
  return row(avatar(email), column(text(name).font(12, 600).maxLines(1),
                                   text(tierName).font(11, 600).color(
                                       either(paid, colors::primary, colors::onSurfaceVariant)))
                                .expand())
      .spacing(8)
      .padding(6, 8)
      .margin(8, 8)
      .radius(12)
      .tooltip(email)
      .named("accountCard")
      .onTap(navigation.has(Page::account) ? open : Action());
}

}  // namespace

View sidePanel(Container& container) {
  // Navigation::select() opens plans, orders and invite as tabs over the branches, because
  // kRailTabs lists them; the others go through the router.
  const Views rail = tabItems(container.get(navigationProvider),
                              {{Page::home, icons::home.outlined(), live("navHome")},
                               {Page::nodes, icons::altRoute, live("navNodes")},
                               {Page::plans, icons::workOutline, live("navPlans")},
                               {Page::orders, icons::receiptLong.outlined(), live("navOrders")},
                               {Page::invite, icons::cardGiftcard, live("navInvite")},
                               {Page::settings, icons::settings.outlined(), TR(pages.settings.title)}},
                              railItem);
  // The rail takes the spare height between the dividers, which keeps the account card at the
  // bottom.
  const View panel =
      column(row(logo(30), text("Vesk", Type::titleLarge)).spacing(10).padding(16, 0).height(64), divider(),
             column(rail).spacing(4).padding(8, 12).expand(), divider(), accountCard(container));
  return row(panel.expand(), verticalDivider()).align(Align::stretch).width(156).background(kBarFill);
}

View bottomBar(Container& container) {
  // These have to be the pages of kMobileTabs: in this layout selectedTab() yields no others, so a
  // further entry would never appear selected.
  const Views items = tabItems(container.get(navigationProvider),
                               {{Page::home, icons::bolt, live("navHome")},
                                {Page::nodes, icons::public_, live("navNodes")},
                                {Page::plans, icons::layers.outlined(), live("navPlans")},
                                {Page::account, icons::personOutline, live("navAccount")}},
                               barItem);
  return column(divider(), row(items).spacing(4).padding(8, 4)).background(kBarFill);
}

View supportButton(Container& container) {
  Navigation& navigation = container.get(navigationProvider);
  // An empty view takes the button's place when there is no support page.
  if (!navigation.has(Page::support)) return {};
  return row(icon(icons::chatBubble, 16), text(live("navSupport")).font(13, 600))
      .spacing(7)
      .padding(14, 0, 16, 0)
      .height(38)
      .round()
      .background(colors::accent)
      .color(colors::white)
      .shadow(Shadow{colors::accent.opacity(0.3), 12, 3})
      .margin(0, 12, 16, 12)
      .alignSelf(Align::end)
      .named("supportButton")
      .onTap([&navigation] { navigation.push(Page::support); });
}

}  // namespace vesk
