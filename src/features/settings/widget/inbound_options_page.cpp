#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

View portRow(Container& container, const Preference<int>& option, Text title, Icon symbol = icons::numbers) {
  return inputPreferenceWidget<int>(
      container, option,
      {.icon = symbol, .title = std::move(title), .mapTo = portFromText, .digitsOnly = true});
}

}  // namespace

View inboundOptionsPage(const PageContext& context) {
  using namespace ConfigOptions;
  Container& container = context.container;
  const View mode = enumPreferenceWidget<ServiceMode>(container, serviceMode, icons::vpnLock,
                                                      TR(pages.settings.inbound.serviceMode));
  const View tun = enumPreferenceWidget<TunImplementation>(container, tunImplementation, icons::layers,
                                                           TR(pages.settings.inbound.tunImplementation));
  return settingsFrame(
      context, TR(pages.settings.inbound.title),
      {veskSettingsSection(
           TR(pages.settings.inbound.serviceModeTitle),
           {mode.named("serviceMode"), tun.named("tunImplementation"),
            switchPreferenceWidget(container, strictRoute, icons::shield,
                                   TR(pages.settings.inbound.strictRoute))
                .named("strictRoute"),
            inputPreferenceWidget<int>(
                container, mtu,
                {.icon = icons::tune, .title = Text("MTU"), .mapTo = portFromText, .digitsOnly = true})
                .named("mtu")}),
       veskSettingsSection(
           TR(pages.settings.inbound.title),
           {portRow(container, mixedPort, TR(pages.settings.inbound.mixedPort), icons::input)
                .named("mixedPort"),
            portRow(container, tproxyPort, TR(pages.settings.inbound.tproxyPort)).named("tproxyPort"),
            portRow(container, directPort, TR(pages.settings.inbound.directPort)).named("directPort"),
            portRow(container, redirectPort, TR(pages.settings.inbound.redirectPort)).named("redirectPort"),
            switchPreferenceWidget(container, allowConnectionFromLan, icons::wifi,
                                   TR(pages.settings.inbound.allowConnectionFromLan))
                .named("allowConnectionFromLan")})});
}

}  // namespace vesk
