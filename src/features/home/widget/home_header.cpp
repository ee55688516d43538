/*
 * Puts together the top row of the home page: the title, a chip for the account's tier or expiry,
 * and shortcut buttons that differ between the wide and the narrow form. The chip and the unread
 * mark follow the shared HomeData, while navigation, sheets and routing are reached through the
 * container. The routing switch and the upgrade action are also offered to the rest of the page.
 * Destinations that may not exist are checked before a button or action relies on them.
 */
#include "features/home/widget/home_header.h"

#include "core/localization/auth_i18n.h"
#include "features/auth/widget/user_avatar_badge.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/home/model/home_status.h"
#include "features/nodes/notifier/mobile_tab.h"
#include "features/settings/notifier/routing_mode.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/widget/navigation.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kDotRed{0xFFEF4444};

// Gives an empty action when no plans sheet is registered, which callers can test for. The
// returned action carries its own copy of the function, so it does not rely on the local
// reference.
Action plansSheet(Container& container, const QString& source) {
  const auto& show = container.get(destinationsProvider).showPlansSheet;
  if (!show) return {};
  return [&container, show, source] { show(container, source, std::nullopt); };
}

View chipBox(View content, Observable<Color> fill) {
  return content.padding(10, 4).round().background(std::move(fill)).hug();
}

// The words in the colours of the tier, from left to right, on a faint wash of the same colours.
View svipChip() {
  const QString words = "Vesk SVIP";
  // One pair of colours serves both uses: full strength for the letters and 0.12 for the wash
  // behind them. The end points share the height 0.5, which makes the blend run purely from left
  // to right.
  const auto across = [](double strength) {
    return Gradient{
        {Color(0xFF9C27B0).opacity(strength), Color(0xFFD4A017).opacity(strength)}, {0, 0.5}, {1, 0.5}};
  };
  // The label beneath, which nobody sees, keeps the words' place and name.
  const View painted = canvas([words, ink = across(1)](QPainter& painter, const QRectF& area) {
    // The brush is made from the area being painted, so the gradient spans the chip's real width
    // at whatever size it is laid out.
    painter.setPen(QPen(ink.brush(area), 1));
    painter.drawText(area, Qt::AlignCenter, words);
  });
  return chipBox(stack(text(words).color(colors::transparent), painted).font(12, 800), Color())
      .gradient(across(0.12));
}

View statusChip(Container& container, const std::shared_ptr<HomeData>& data) {
  const Clock& clock = container.get(clockProvider);
  // Reads the loaded flag, the tier and the expiry date as tracked values when called from the
  // builder below, which is what makes the chip follow them.
  const auto kind = [data, &clock] {
    return statusChipOf(data->statusLoaded.get(), data->tier.get(), data->expiryDate.get(), clock.now());
  };
  return dynamic([=, &container]() -> View {
           // Tier and date can be read untracked here because kind() reads the same states with
           // tracking, so a change in either still rebuilds the chip. A missing date becomes an
           // empty string.
           const QString tier = untracked([&] { return data->tier.get(); });
           const QString date = untracked([&] { return data->expiryDate.get().value_or(QString()); });
           switch (kind()) {
             case StatusChip::free:
               return chipBox(text("Vesk Free").font(12, 700).color(Color(0xFF388E3C)), Color(0xFFE8F5E9));
             case StatusChip::expired:
               return chipBox(row(icon(icons::error, 14), text([] {
                                                            return serviceText("expiredBadge") + " · " +
                                                                   serviceText("upgradePlan");
                                                          }).font(12, 700))
                                  .spacing(4)
                                  .color(colors::danger),
                              Color(0xFFFFEBEE))
                   .onTap(plansSheet(container, "home_expired_badge"));
             // The expired and expiring chips are the two that open the plans, each with its own
             // source name. Here any tier other than "svip" is labelled VIP.
             case StatusChip::expiringSoon:
               return chipBox(text("⏳ " + QString(tier == "svip" ? "SVIP" : "VIP") + " · " + shownDate(date))
                                  .font(12, 600)
                                  .color(Color(0xFFF57C00)),
                              Color(0xFFFFF3E0))
                   .border(Color(0xFFFFCC80))
                   .onTap(plansSheet(container, "home_expiry_badge"));
             case StatusChip::svip: return svipChip();
             case StatusChip::vip:
               return chipBox(text("Vesk VIP").font(12, 700).color(Color(0xFFD4A017)), Color(0xFFFFF8E1));
             case StatusChip::productName:
               // Plain title text without a chip box, so the header still shows a name when there
               // is no tier to present.
               return text("Vesk", Type::title).weight(600).color(colors::primary);
           }
           return {};
         })
      .named("home_status_chip");
}

View circleButton(Icon symbol, Text name, Action action, bool wide) {
  const int side = wide ? 32 : 34;
  return iconButton(symbol, std::move(name), std::move(action), 18)
      .size(side)
      .round()
      .border(colors::outlineVariant);
}

View supportButton(Container& container, const std::shared_ptr<HomeData>& data, bool wide) {
  Navigation& navigation = container.get(navigationProvider);
  // Without a support page the button is an empty View, and the push below is not reachable.
  if (!navigation.has(Page::support)) return {};
  const Action open = [&navigation, data] {
    // The task is bound to the page's data and also captures it. The unread count is fetched after
    // the push has finished, so the mark reflects what was read in the meantime; fetching earlier
    // would bring back the old number.
    spawn(data.get(), [&navigation, data]() -> Task<void> {
      co_await navigation.push(Page::support);
      co_await data->refreshUnreadCount();
    });
  };
  const Observable<bool> unread = data->unreadTickets.map([](int count) { return count > 0; });
  const View redDot =
      dot(kDotRed, 9).border(colors::surface, 1.5).at(Qt::AlignTop | Qt::AlignRight).visibleWhile(unread);
  const View button =
      stack(circleButton(icons::headsetMic, live("navSupport"), open, wide), redDot).named("home_support");
  // In the wide form the whole button appears just while there are unread tickets. In the narrow
  // form it stays, and the red dot alone comes and goes.
  return wide ? button.visibleWhile(unread) : button;
}

}  // namespace

Action upgradeAction(Container& container, const QString& source) {
  const Action sheet = plansSheet(container, source);
  // The width class is read at the tap and not when the action is made, so one action stays right
  // after a resize. Mobile switches to the plans tab; elsewhere the sheet opens, and without a
  // sheet the tap does nothing.
  return [&container, sheet] {
    if (container.get(activeBreakpointNotifierProvider).isMobile().get()) {
      container.get(mobileTabIndexNotifier).set(kPlansTab);
    } else if (sheet) {
      sheet();
    }
  };
}

View proxyModeSwitch(Container& container) {
  const Observable<bool> smart = isSmartRouting(container);
  // Both segments compare the same routing state with their own forSmart, so exactly one is
  // chosen. With smart routing on, the first compares true with true and is raised, and the second
  // compares true with false and stays flat.
  const auto segment = [&container, smart](bool forSmart, const Text& label) {
    const Observable<bool> chosen = [smart, forSmart] { return smart.get() == forSmart; };
    return text(label)
        .fontSize(12.5)
        .weight([chosen] { return chosen.get() ? 700 : 500; })
        .maxLines(1)
        .padding(12, 5)
        .radius(8)
        .background([chosen] { return chosen.get() ? colors::surface : Color(); })
        .shadow([chosen] {
          return chosen.get() ? Shadow{colors::black.opacity(0.08), 6, 1} : Shadow{Color(), 0, 0};
        })
        .named(forSmart ? "home_mode_smart" : "home_mode_global")
        .checkedWhile(chosen, QAccessible::RadioButton)
        .onTap([&container, smart, forSmart] {
          // Tapping the segment already chosen is ignored, so the routing is not applied a second
          // time.
          if (smart.get() != forSmart) changeRouting(container, forSmart);
        });
  };
  return row(segment(true, live("homeRuleShort")), segment(false, live("qsGlobal")))
      .spacing(2)
      .padding(3)
      .radius(11)
      .background(colors::surfaceContainerHighest.opacity(0.7))
      .hug()
      .named("home_proxy_mode");
}

View homeHeader(Container& container, const std::shared_ptr<HomeData>& data, bool wide) {
  BottomSheetsNotifier& sheets = container.get(bottomSheetsNotifierProvider);
  const Action quickSettings = [&sheets] { sheets.showQuickSettings(); };
  Views end;
  // Support and quick settings are in both forms. The routing switch is added in the wide one, and
  // the avatar in the narrow one, where the routing switch has its place further down the page.
  if (wide) {
    end = {proxyModeSwitch(container), supportButton(container, data, true),
           circleButton(icons::tune, TR(pages.home.quickSettings), quickSettings, true)
               .named("home_quick_settings")};
  } else {
    Navigation& navigation = container.get(navigationProvider);
    // As with upgrades, the layout is checked at the tap: mobile changes the tab, other layouts
    // open the account page if there is one.
    const Action account = [&container, &navigation] {
      if (container.get(activeBreakpointNotifierProvider).isMobile().get()) {
        container.get(mobileTabIndexNotifier).set(kAccountTab);
      } else if (navigation.has(Page::account)) {
        navigation.push(Page::account);
      }
    };
    end = {supportButton(container, data, false),
           circleButton(icons::notificationsNone, TR(pages.home.quickSettings), quickSettings, false)
               .named("home_bell"),
           userAvatarBadge(container, account)};
  }
  return row(text(live("navHome")).font(22, 800).letterSpacing(-0.4).maxLines(1), gap(10),
             statusChip(container, data), stretch(), row(end).spacing(8))
      .padding(18, 10, 16, wide ? 6 : 8);
}

}  // namespace vesk
