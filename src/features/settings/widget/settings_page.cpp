#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/preferences/general_preferences.h"
#include "features/auto_start/notifier/auto_start_notifier.h"
#include "features/healing/notifier/proxy_hygiene_flow.h"
#include "features/profile/notifier/active_profile.h"
#include "features/settings/notifier/option_reset.h"
#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "features/shell/widget/navigation.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

View pageRow(Container& container, Page page, Icon symbol, Text title, Text subtitle, Text value = {}) {
  Navigation& navigation = container.get(navigationProvider);
  if (!navigation.has(page)) return {};
  return veskSettingsNavRow({.icon = symbol,
                             .title = std::move(title),
                             .subtitle = std::move(subtitle),
                             .value = std::move(value),
                             .onTap = [&navigation, page] { navigation.go(page); }})
      .named(toText(page));
}

Task<void> setLaunchAtLogin(Container& container, bool on) {
  AutoStartNotifier& autoStart = container.get(autoStartNotifierProvider);
  try {
    co_await (on ? autoStart.enable() : autoStart.disable());
  } catch (const std::exception& error) {
    container.get(inAppNotificationControllerProvider).showErrorToast(error.what());
  }
}

View launchAtLoginRow(Container& container) {
  return switchTile({.leading = veskSettingsIcon(icons::login),
                     .title = live("stLaunchAtLoginTitle"),
                     .subtitle = live("stLaunchAtLoginSub")},
                    container.get(autoStartNotifierProvider).value(),
                    [&container](bool on) { setLaunchAtLogin(container, on); })
      .minHeight(60)
      .named("launchAtLogin");
}

View connectionSection(Container& container) {
  const View mode = enumPreferenceWidget<ServiceMode>(container, ConfigOptions::serviceMode, icons::vpnLock,
                                                      TR(pages.settings.inbound.serviceModeTitle));
  const View repair = veskSettingsNavRow(
      {.icon = icons::cleaningServices,
       .title = live("stRepairProxyTitle"),
       .subtitle = live("stRepairProxySub"),
       .onTap = [&container] {
         container.get(proxyHygieneFlowProvider).runProxyHygieneFlow(ProxyHygieneFlow::Start::manual);
       }});
  return veskSettingsSection(
      live("stSecConn"), {mode.named("serviceMode"), launchAtLoginRow(container),
                          switchPreferenceWidget(container, Preferences::connectOnStart, icons::playCircle,
                                                 live("stAutoConnectTitle"), live("stAutoConnectSub"))
                              .named("connectOnStart"),
                          repair.named("repairProxy")});
}

View protocolSection(Container& container) {
  auto& region = container.get(ConfigOptions::region);
  const Text routing = [&region] {
    return region.get() == Region::other
               ? serviceText("stRouteSummaryOff")
               : serviceText("stRouteSummaryOn", {{"r", present(region.get(), t())}});
  };
  auto& remoteDns = container.get(ConfigOptions::remoteDnsAddress);
  const Text dns = [&remoteDns] { return serviceText("stDnsSummary", {{"d", remoteDns.get()}}); };
  const auto badgeWhile = [](PreferencesNotifier<bool>& option) -> Text {
    return [&option] { return option.get() ? serviceText("stEnabledBadge") : QString(); };
  };
  return veskSettingsSection(
      live("stSecProto"),
      {pageRow(container, Page::routeOptions, icons::route, live("rtPageTitle"), routing),
       pageRow(container, Page::dnsOptions, icons::dns, live("dnsPageTitle"), dns),
       pageRow(container, Page::inboundOptions, icons::input, TR(pages.settings.inbound.title),
               [&port = container.get(ConfigOptions::mixedPort)] {
                 return t().pages.settings.inbound.mixedPort + " " + QString::number(port.get());
               }),
       pageRow(container, Page::tlsTricks, icons::lock, live("tlsPageTitle"), live("stTlsSub"),
               badgeWhile(container.get(ConfigOptions::enableTlsFragment))),
       pageRow(container, Page::warpOptions, icons::cloud, live("wpPageTitle"), live("stWarpSub"),
               badgeWhile(container.get(ConfigOptions::enableWarp)))});
}

View profileRow(Container& container) {
  Navigation& navigation = container.get(navigationProvider);
  if (!navigation.has(Page::profileDetails)) return {};
  const Observable<ActiveProfile::Value> profile = container.get(activeProfileProvider).profile();
  return veskSettingsNavRow({.icon = icons::description,
                             .title = TR(pages.profileDetails.title),
                             .subtitle = live("stProfileSub"),
                             .value = [profile] { return profile.get() ? profile.get()->name : QString(); },
                             .onTap =
                                 [&navigation, profile] {
                                   if (profile.get())
                                     navigation.go(Page::profileDetails, {{"id", profile.get()->id}});
                                 }})
      .named("profileDetails")
      .visibleWhile([profile] { return profile.get().has_value(); });
}

Task<void> confirmReset(Container& container) {
  const bool agreed = co_await container.get(dialogNotifierProvider)
                          .showConfirmation(live("stResetNetTitle"), live("stResetNetConfirmBody"),
                                            live("stConfirmResetBtn"));
  if (!agreed) co_return;
  co_await resetAllOptions(container);
  container.get(inAppNotificationControllerProvider).showSuccessToast(serviceText("stResetNetDoneToast"));
}

View otherSection(Container& container) {
  const View reset = veskSettingsNavRow({.icon = icons::restartAlt,
                                         .title = live("stResetNetTitle"),
                                         .subtitle = live("stResetNetSub"),
                                         .onTap = [&container] { confirmReset(container); }});
  return veskSettingsSection(
      live("stSecOther"),
      {pageRow(container, Page::general, icons::tune, TR(pages.settings.general.title),
               TR(pages.settings.general.locale)),
       pageRow(container, Page::proxies, icons::hub, TR(pages.proxies.title), live("stProxiesSub")),
       profileRow(container), reset.named("resetOptions"),
       pageRow(container, Page::about, icons::info, TR(pages.about.title), live("stAboutSub"))});
}

}  // namespace

View settingsFrame(const PageContext& context, Text title, const Views& sections) {
  return page({std::move(title), context.onBack}, pageBody(column(sections).spacing(18)));
}

View settingsPage(const PageContext& context) {
  Container& container = context.container;
  return settingsFrame(context, TR(pages.settings.title),
                       {connectionSection(container), protocolSection(container), otherSection(container)});
}

}  // namespace vesk
