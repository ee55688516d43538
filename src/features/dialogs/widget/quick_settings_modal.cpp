#include "features/dialogs/widget/quick_settings_modal.h"

#include "features/settings/notifier/routing_mode.h"
#include "features/shell/widget/navigation.h"
#include "kestrincore/options/config_options.h"
#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/selection.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_view.h"
#include "ui/view/animation.h"
#include "ui/view/long_press.h"

namespace vesk {
namespace {

constexpr ServiceMode kFeaturedMode = ServiceMode::systemProxy;

Observable<Color> primaryWhile(const Observable<bool>& selected) {
  return [selected] { return selected.get() ? colors::primary : colors::onSurfaceVariant; };
}

View choiceBox(const View& box, const Observable<bool>& selected, const Action& choose) {
  const Observable<double> mark = animated(box, selected.map([](bool on) { return on ? 1.0 : 0.0; }), 150ms);
  return box.radius(14)
      .background([mark] { return colors::primary.opacity(0.08 * mark.get()); })
      .border([mark] { return colors::outlineVariant.mixed(colors::primary, mark.get()); },
              [mark] { return 1 + mark.get(); })
      .onTap(choose)
      .checkedWhile(selected, QAccessible::RadioButton);
}

View modeCard(PreferencesNotifier<ServiceMode>& option, ServiceMode mode) {
  constexpr std::array kIcons{icons::settingsEthernet, icons::dns, icons::vpnLock};
  const Observable<bool> selected = [&option, mode] { return option.get() == mode; };
  const View badge = mode == kFeaturedMode ? pill(TR(pages.settings.inbound.serviceModeRecommended)) : View();
  const View words =
      column(row(text([mode] { return presentShort(mode, t()); }, Type::title), badge).spacing(8),
             text([mode] { return presentDescription(mode, t()); }, Type::caption));
  const View check =
      icon([selected] { return selected.get() ? icons::checkCircle : icons::radioButtonUnchecked; }, 22);
  const View box = row(iconTile(kIcons.at(std::size_t(mode)), primaryWhile(selected)),
                       words.spacing(2).expand(), check.color(primaryWhile(selected)));
  return choiceBox(box.spacing(12).padding(12), selected, [&option, mode] { option.update(mode); })
      .named("mode:" + toText(mode));
}

View modeList(Container& container) {
  auto& option = container.get(ConfigOptions::serviceMode);
  const State<bool> expanded(option.get() != kFeaturedMode);
  const Views cards = each(enumValues<ServiceMode>(), [&](ServiceMode mode) {
    return modeCard(option, mode).visibleWhile([=] { return expanded.get() || mode == kFeaturedMode; });
  });
  const Text label = [expanded] {
    return expanded.get() ? t().pages.settings.inbound.serviceModeLess
                          : t().pages.settings.inbound.serviceModeMore;
  };
  const Observable<Icon> arrow = [expanded] {
    return expanded.get() ? icons::expandLess : icons::expandMore;
  };
  return column(cards, textButton(label, [expanded] { expanded.set(!expanded.get()); }, {.icon = arrow})
                           .alignSelf(Align::center))
      .spacing(8);
}

View routingSegment(Container& container) {
  const Observable<bool> smart = isSmartRouting(container);
  const auto routingPill = [&](bool value, Icon symbol, const Text& label) {
    const Observable<bool> selected = [smart, value] { return smart.get() == value; };
    const View box =
        row(icon(symbol, 18), text(label, Type::label)).justify(Justify::center).spacing(8).height(46);
    return choiceBox(box.color(primaryWhile(selected)).expand(), selected,
                     [&container, value] { changeRouting(container, value); });
  };
  return column(
      row(routingPill(true, icons::altRoute, live("qsSmart")),
          routingPill(false, icons::public_, live("qsGlobal")))
          .spacing(8),
      gap(10),
      text([smart] { return smart.get() ? serviceText("qsSmartDesc") : serviceText("qsGlobalDesc"); },
           Type::muted),
      gap(2), text(live("qsReconnectHint"), Type::caption).fontSize(11));
}

View warpRow(Container& container, const Close<>& close) {
  auto& warp = container.get(ConfigOptions::enableWarp);
  Navigation& navigation = container.get(navigationProvider);
  const View tile = switchTile({.leading = icon(icons::cloud.outlined()),
                                .title = TR(pages.settings.warp.quickTitle),
                                .subtitle = TR(pages.settings.warp.quickDescription)},
                               warp.value(), [&warp](bool on) { warp.update(on); });
  if (navigation.has(Page::warpOptions)) {
    onLongPress(tile, [&navigation, close] {
      close();
      navigation.go(Page::warpOptions);
    });
  }
  const bool chinese = AuthI18n::currentLang() == "zh";
  return column(divider(), tile.padding(8).radius(14).named("warpRow"))
      .spacing(6)
      .visibleWhile([&warp, chinese] { return !chinese || warp.get(); });
}

}  // namespace

View quickSettingsModal(Container& container, const Close<>& close) {
  return scrollView(column(text(TR(pages.settings.inbound.serviceModeTitle), Type::titleLarge),
                           modeList(container), divider(), text(live("qsRoutingMode"), Type::title),
                           routingSegment(container), warpRow(container, close))
                        .spacing(12)
                        .padding(20, 0, 20, 16))
      .margin(0, 24, 0, 0);
}

}  // namespace vesk
