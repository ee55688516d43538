#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {

View routeOptionsPage(const PageContext& context) {
  using namespace ConfigOptions;
  Container& container = context.container;
  const View regionRow = choicePreferenceWidget<Region>(
      container, region,
      {.icon = icons::public_,
       .title = live("rtRegionTitle"),
       .options = enumValues<Region>(),
       .present = [](Region value) { return present(value, t()); },
       .subtitle = live("rtRegionSub"),
       .showFlag = true,
       // The direct resolver follows the region.
       .onChanged = [&container](Region) { container.get(directDnsAddress).reset(); }});
  const View balancer = enumPreferenceWidget<BalancerStrategy>(
      container, balancerStrategy, icons::callSplit, live("rtBalancerTitle"), live("rtBalancerSub"));
  const View ipv6 = enumPreferenceWidget<IPv6Mode>(container, ipv6Mode, icons::language, live("rtIpv6Title"),
                                                   live("rtIpv6Sub"));
  return settingsFrame(
      context, live("rtPageTitle"),
      {veskSettingsSection(live("rtSec1Title"), {regionRow.named("region"), balancer.named("balancer")}),
       veskSettingsSection(live("rtSec2Title"),
                           {switchPreferenceWidget(container, blockAds, icons::block, live("rtBlockAdsTitle"),
                                                   live("rtBlockAdsSub"))
                                .named("blockAds"),
                            switchPreferenceWidget(container, bypassLan, icons::lan, live("rtBypassLanTitle"),
                                                   live("rtBypassLanSub"))
                                .named("bypassLan"),
                            switchPreferenceWidget(container, resolveDestination, icons::travelExplore,
                                                   live("rtResolveDstTitle"), live("rtResolveDstSub"))
                                .named("resolveDestination"),
                            ipv6.named("ipv6Mode")})});
}

}  // namespace vesk
