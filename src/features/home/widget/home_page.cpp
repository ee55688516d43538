/*
 * Lays out the home page from its blocks and decides between a wide and a narrow form. The page
 * makes one HomeData and shares it with the blocks, which turn it into observables for
 * announcements, quota and the header. A change of form rebuilds the blocks but keeps that data,
 * and other changes reach the blocks through what they observe. The data is released when the
 * page's element ends.
 */
#include "features/home/widget/home_page.h"

#include "core/localization/auth_i18n.h"
#include "features/app_update/widget/update_dialog.h"
#include "features/auth/widget/bind_email_nag.h"
#include "features/connection/model/connection_status.h"
#include "features/home/model/home_status.h"
#include "features/home/widget/announcements.h"
#include "features/home/widget/connected_info.h"
#include "features/home/widget/connection_button.h"
#include "features/home/widget/home_header.h"
#include "features/home/widget/quota_cards.h"
#include "features/home/widget/service_mode_switch.h"
#include "features/nodes/widget/frequent_nodes_strip.h"
#include "features/nodes/widget/node_region_map_card.h"
#include "features/proxy/widget/delay_indicator.h"
#include "features/settings/notifier/routing_mode.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/notifier/window_size.h"
#include "features/shell/widget/first_paint_mark.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kConnectedBorder = colors::accent.opacity(0.35);

// Takes the place of the button's subtitle in the wide form, so the routing in force is readable
// beside the connect button.
View modeLabel(Container& container) {
  const Observable<bool> smart = isSmartRouting(container);
  return text([smart] {
           return smart.get() ? serviceTextOr("homeModeSmartRouting", "智能分流")
                              : serviceTextOr("homeModeGlobal", "全局模式");
         })
      .fontSize(13)
      .maxLines(1)
      .color(colors::onSurfaceVariant)
      .named("desktop_routing_mode_label");
}

// The narrow form's counterpart to the switch in the wide header: a description of the current
// mode takes the free width, and the switch keeps its own.
View routingRow(Container& container) {
  const Observable<bool> smart = isSmartRouting(container);
  return row(column(text(live("homeProxyMode")).fontSize(10.5).color(colors::onSurfaceVariant),
                    text([smart] {
                      return serviceText(smart.get() ? "homeRuleModeDesc" : "homeGlobalModeDesc");
                    }).font(13, 700))
                 .spacing(2)
                 .expand(),
             proxyModeSwitch(container))
      .spacing(12);
}

View mainCard(Container& container, bool wide) {
  // The card's border follows the running service, whereas the button inside it follows the
  // connection notifier's status.
  const Observable<bool> connected = container.get(serviceRunningProvider);
  // The wide form puts the button and the map side by side in the proportion 11 to 12: of 460
  // points left after the divider, they get 220 and 240. The narrow form stacks the same blocks,
  // passes no extras to the button, and adds the delay, the info bar and the routing row as lines
  // of their own.
  const View content =
      wide ? row(column(connectionButton(container, {.serviceModeSwitch = desktopServiceModeSwitch(container),
                                                     .statsLine = desktopConnectedStatsLine(container),
                                                     .modeLabel = modeLabel(container),
                                                     .compact = true}),
                        disconnectHelpLink(container))
                     .expand(11),
                 verticalDivider().height(152).margin(14, 0), nodeRegionMapCard(container, 176).expand(12))
           : column(connectionButton(container), gap(8), activeProxyDelayIndicator(container),
                    connectedInfoBar(container), disconnectHelpLink(container), gap(10), divider(), gap(10),
                    routingRow(container), gap(12), nodeRegionMapCard(container));
  return content.padding(14)
      .radius(20)
      .background(colors::surface)
      .border([connected] { return connected.get() ? kConnectedBorder : colors::outlineVariant; })
      .shadow(Shadow{colors::black.opacity(0.06), 18, 6})
      .named("home_main_card");
}

View body(Container& container, const std::shared_ptr<HomeData>& data, bool wide) {
  const Observable<bool> connected = container.get(serviceRunningProvider);
  // These observables capture the shared data itself, so the blocks that hold them can go on
  // reading it without a reference to the page.
  const Observable<QList<Json>> announcements = [data] { return data->announcementsToShow(); };
  const Observable<QuotaInput> quota = [data] { return data->quota(); };
  const Observable<DateTime> now = [&clock = container.get(clockProvider), data] {
    data->userInfo.get();  // The figures are worked out again whenever the account changes.
    return clock.now();
  };
  const Action upgrade = upgradeAction(container, "home_stat_card");
  // Both forms get the same three inputs, so the figures cannot differ between them; just the
  // layout does.
  const View quotaCards =
      wide ? desktopQuotaCardsRow(quota, now, upgrade) : homeQuotaCard(quota, now, upgrade);
  return column(homeHeader(container, data, wide),
                announcementStrip(container, announcements, wide).margin(16, 0, 16, wide ? 8 : 10),
                mainCard(container, wide).margin(16, 0),
                bindEmailHomeBanner(container, connected.map(std::logical_not())), gap(wide ? 12 : 14),
                frequentNodesStrip(container).margin(16, 0), gap(wide ? 12 : 14),
                quotaCards.margin(16, 0, 16, wide ? 16 : 56));
}

}  // namespace

View homePage(const PageContext& context) {
  Container& container = context.container;
  const Observable<bool> mobile = container.get(activeBreakpointNotifierProvider).isMobile();
  // Made outside the responsive builder on purpose. Inside it, each change between wide and narrow
  // would create new data and lose what had been loaded.
  const auto data = std::make_shared<HomeData>(
      container, Lifetime(),
      HomeDataHooks{
          .offerUpdate = [&container](Lifetime page, Json answer) { promptIfNewer(page, container, answer); },
          .remindToBindEmail = [&container] { return maybeShowBindEmailNag(container); }});
  const State<std::optional<QSize>> window = container.get(windowSizeProvider);
  // Built again only for the other form: a resize or a change of width class that leaves the form as it was
  // keeps the blocks, and what they count, as they are. The class and the page's new width are weighed
  // together, so a window that crosses 600 is not taken for wide while the rail has yet to come.
  const View page = scrollView(responsive(
      [mobile](int width) { return isWideHome(mobile.get(), width); },
      [&container, data, window](bool wide) {
        // The limit is an observable of its own, so a resize within one form moves the content's
        // edge without building the blocks again.
        const Observable<int> maxWidth = [window, wide] { return homeContentMaxWidth(wide, window.get()); };
        // Building the blocks reads many states. Untracked, those reads do not become reasons to
        // rebuild, which would otherwise throw the whole page away at each change.
        return untracked([&] {
          return column(body(container, data, wide).maxWidth(maxWidth).named("home_content"))
              .align(Align::center);
        });
      }));
  // Keeps a reference to the data until the page's element ends, so its life does not hang on
  // which blocks happen to be built.
  Lifetime(page.element()).onEnd([data] {});
  return markFirstPaint(page.named("home_page").background(colors::background), "home");
}

}  // namespace vesk
