#include "features/intro/widget/intro_page.h"

#include "core/analytics/analytics_controller.h"
#include "core/deployment/deployment.h"
#include "core/logger/logger.h"
#include "core/preferences/general_preferences.h"
#include "core/utils/uri_utils.h"
#include "features/common/widget/general_pref_tiles.h"
#include "features/control_plane/data/web_addresses.h"
#include "features/intro/notifier/region_auto_select.h"
#include "features/settings/widget/settings_rows.h"
#include "features/shell/widget/logo.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Logger loggy{"IntroPage"};
constexpr int kMaxWidth = 620;

View regionRow(Container& container) {
  return choicePreferenceWidget<Region>(
      container, ConfigOptions::region,
      {.icon = icons::place,
       .title = TR(pages.settings.routing.region),
       .options = enumValues<Region>(),
       .present = [](const Region& region) { return present(region, t()); },
       .showFlag = true,
       .onChanged = [&container](const Region&) { container.get(ConfigOptions::directDnsAddress).reset(); }});
}

// A link opens on a click, or on Enter while it has the keyboard; moving onto it with Tab opens nothing.
LinkHandler opener(Container& container) {
  return [&container](const QString& address) { container.get(uriUtilsProvider).tryLaunch(QUrl(address)); };
}

View links(Container& container) {
  const Deployment& deployment = container.get(deploymentProvider);
  const QString terms = container.get(webAddressesProvider).webUrl("/terms.html");
  return column(
             richText([terms] { return t().intro.termsAndPolicyCaution(linkTo(terms)); }, opener(container))
                 .named("terms-and-conditions"),
             richText(
                 [&deployment] {
                   return t().intro.info(linkTo(deployment.sourceUrl), linkTo(deployment.licenseUrl));
                 },
                 opener(container))
                 .named("github"))
      .spacing(8)
      .color(colors::onSurfaceVariant);
}

// The keyboard's way to the licence, below the links: a stop that Enter opens, as invisible as the room that
// it keeps clear of the start button.
View licenseStop(Container& container) {
  const Deployment& deployment = container.get(deploymentProvider);
  const Text name = [&deployment] {
    const auto runs = t().intro.info(linkTo(deployment.sourceUrl), linkTo(deployment.licenseUrl));
    const auto license = std::ranges::find(runs, deployment.licenseUrl, &TextRun::link);
    return license != runs.end() ? license->text : QString();
  };
  return stack()
      .height(88)
      .radius(12)
      .onTap([open = opener(container), &deployment] { open(deployment.licenseUrl); })
      .ignorePointer()
      .accessibleName(name)
      .named("license");
}

Task<void> start(Container& container, State<bool> starting) {
  if (starting.get()) co_return;
  starting.set(true);
  AnalyticsController& analytics = container.get(analyticsControllerProvider);
  if (!analytics.state().get().valueOr(true)) {
    loggy.info("disabling analytics per user request");
    if (const auto off = co_await settled(analytics.disableAnalytics()); !off)
      loggy.error("could not disable analytics", off.error());
  }
  co_await container.get(Preferences::introCompleted).update(true);
}

}  // namespace

View introPage(const PageContext& context) {
  Container& container = context.container;
  autoSelectRegionOnce(container);
  const State<bool> starting{false};
  // The icon grows with the page, as far as the width of the column.
  const View icon = byWidth(
      [](int width) { return center(logo(qRound(0.4 * std::min(width, kMaxWidth))).named("intro_icon")); });
  const View content =
      column(text(TR(intro.banner), Type::titleLarge).maxLines(1).textAlign(Align::center), gap(24),
             veskSettingsGroupCard(
                 {localePrefTile(container), regionRow(container), enableAnalyticsPrefTile(container)}),
             gap(24), links(container), licenseStop(container))
          .padding(16, 16, 16, 24);
  const View startButton =
      filledButton(TR(common.start), [&container, starting] { start(container, starting); },
                   {.icon = icons::rocketLaunch, .loading = starting})
          .height(48)
          .padding(24, 0)
          .named("intro_start")
          .at(Qt::AlignBottom | Qt::AlignRight)
          .margin(24, 24);
  return stack(scrollView(column(icon.margin(0, 24, 0, 0), content.maxWidth(kMaxWidth)).align(Align::center)),
               startButton)
      .background(colors::background)
      .named("intro");
}

}  // namespace vesk
