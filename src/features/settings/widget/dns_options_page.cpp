#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

View strategyRow(Container& container, const Preference<DomainStrategy>& option, Text title, Text subtitle) {
  return enumPreferenceWidget<DomainStrategy>(container, option, icons::filterAlt, std::move(title),
                                              std::move(subtitle));
}

View addressRow(Container& container, const Preference<QString>& option, Text title, Text subtitle) {
  return inputPreferenceWidget<QString>(
      container, option,
      {.icon = icons::dns, .title = std::move(title), .mapTo = trimmedText, .subtitle = std::move(subtitle)});
}

}  // namespace

View dnsOptionsPage(const PageContext& context) {
  using namespace ConfigOptions;
  Container& container = context.container;
  return settingsFrame(
      context, live("dnsPageTitle"),
      {veskSettingsSection(
           live("dnsSec1Title"),
           {addressRow(container, remoteDnsAddress, live("dnsRemoteTitle"), live("dnsRemoteSub"))
                .named("remoteDns"),
            strategyRow(container, remoteDnsDomainStrategy, live("dnsRemoteStratTitle"),
                        live("dnsRemoteStratSub"))
                .named("remoteStrategy"),
            switchPreferenceWidget(container, enableFakeDns, icons::shuffle, live("dnsFakeTitle"),
                                   live("dnsFakeSub"))
                .named("fakeDns")}),
       veskSettingsSection(
           live("dnsSec2Title"),
           {addressRow(container, directDnsAddress, live("dnsDirectTitle"), live("dnsDirectSub"))
                .named("directDns"),
            strategyRow(container, directDnsDomainStrategy, live("dnsDirectStratTitle"),
                        live("dnsDirectStratSub"))
                .named("directStrategy"),
            switchPreferenceWidget(container, enableDnsRouting, icons::route, live("dnsRoutingTitle"),
                                   live("dnsRoutingSub"))
                .named("dnsRouting")})});
}

}  // namespace vesk
