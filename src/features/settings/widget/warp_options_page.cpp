#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "features/settings/notifier/warp_license_notifier.h"
#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "ui/kit.h"

namespace vesk {
namespace {

Task<void> agreeOrRenew(WarpLicenseNotifier& license) {
  if (license.get()) {
    co_await license.generateWarpConfigs();
  } else {
    co_await license.agree();  // Which keeps the consent also when the core fails.
  }
}

// Consent comes first; afterwards the core registers or renews both accounts.
Task<void> generateConfig(Container& container, State<bool> busy) {
  auto& notices = container.get(inAppNotificationControllerProvider);
  if (!container.get(ConfigOptions::enableWarp).get()) {
    notices.showInfoToast(serviceText("wpGenNeedEnable"));
    co_return;
  }
  WarpLicenseNotifier& license = container.get(warpLicenseNotifierProvider);
  if (!license.get() && !co_await container.get(dialogNotifierProvider).showWarpLicense()) co_return;
  busy.set(true);
  const auto generated = co_await settled(agreeOrRenew(license));
  busy.set(false);
  if (generated && !container.get(ConfigOptions::warp.wireguardConfig).get().isEmpty()) {
    notices.showSuccessToast(serviceText("wpGenReady"));
  } else {
    notices.showErrorToast(t().pages.settings.warp.missingConfig);
  }
}

View generateRow(Container& container) {
  const State<bool> busy(false);
  return veskSettingsNavRow(
             {.icon = icons::vpnKey,
              .title = live("wpRegenTitle"),
              .subtitle = [busy] { return busy.get() ? serviceText("wpGenLoading") : QString(); },
              .enabled = busy.map(std::logical_not()),
              .onTap = [&container, busy] { generateConfig(container, busy); }})
      .named("generateWarp");
}

View textRow(Container& container, const Preference<QString>& option, Icon symbol, Text title,
             Text subtitle) {
  return inputPreferenceWidget<QString>(
      container, option,
      {.icon = symbol,
       .title = std::move(title),
       .mapTo = trimmedText,
       .format = [](const QString& value) { return value.isEmpty() ? serviceText("wpNotSet") : value; },
       .subtitle = std::move(subtitle)});
}

}  // namespace

View warpOptionsPage(const PageContext& context) {
  using namespace ConfigOptions;
  Container& container = context.container;
  const View detour = enumPreferenceWidget<WarpDetourMode>(container, warpDetourMode, icons::swapHoriz,
                                                           live("wpDetourTitle"), live("wpDetourSub"));
  const View port = inputPreferenceWidget<int>(container, warpPort,
                                               {.icon = icons::numbers,
                                                .title = live("wpPortTitle"),
                                                .mapTo = portFromText,
                                                .subtitle = live("wpPortSub"),
                                                .digitsOnly = true});
  return settingsFrame(
      context, live("wpPageTitle"),
      {veskSettingsSection(
           live("wpSec1Title"),
           {switchPreferenceWidget(container, enableWarp, icons::cloud, live("wpEnableTitle"),
                                   live("wpEnableSub"))
                .named("enableWarp"),
            generateRow(container), detour.named("warpDetour"),
            textRow(container, warp.licenseKey, icons::key, live("wpLicenseTitle"), live("wpLicenseSub"))
                .named("warpLicense")}),
       veskSettingsSection(live("wpSec2Title"), {textRow(container, warpCleanIp, icons::public_,
                                                         live("wpCleanIpTitle"), live("wpCleanIpSub"))
                                                     .named("warpCleanIp"),
                                                 port.named("warpPort")}),
       veskSettingsSection(
           live("wpSec3Title"),
           {rangePreferenceWidget(container, warpNoise, icons::graphicEq, live("wpNoiseCountTitle"),
                                  live("wpNoiseCountSub"))
                .named("warpNoise"),
            textRow(container, warpNoiseMode, icons::waves, live("wpNoiseModeTitle"), live("wpNoiseModeSub"))
                .named("warpNoiseMode"),
            rangePreferenceWidget(container, warpNoiseSize, icons::straighten, live("wpNoiseSizeTitle"),
                                  live("wpNoiseSizeSub"))
                .named("warpNoiseSize"),
            rangePreferenceWidget(container, warpNoiseDelay, icons::timer, live("wpNoiseDelayTitle"),
                                  live("wpNoiseDelaySub"))
                .named("warpNoiseDelay")})});
}

}  // namespace vesk
