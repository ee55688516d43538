#include "features/settings/widget/settings_pages.h"
#include "features/settings/widget/settings_rows.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {

View tlsTricksPage(const PageContext& context) {
  using namespace ConfigOptions;
  Container& container = context.container;
  auto& fragment = container.get(enableTlsFragment);
  auto& padding = container.get(enableTlsPadding);
  return settingsFrame(
      context, live("tlsPageTitle"),
      {veskSettingsSection(live("tlsSec1Title"),
                           {switchPreferenceWidget(container, enableTlsFragment, icons::contentCut,
                                                   live("tlsEnableTitle"), live("tlsEnableSub"))
                                .named("tlsFragment"),
                            rangePreferenceWidget(container, tlsFragmentSize, icons::straighten,
                                                  live("tlsSizeTitle"), live("tlsSizeSub"))
                                .named("tlsFragmentSize")
                                .visibleWhile(fragment.value()),
                            rangePreferenceWidget(container, tlsFragmentSleep, icons::timer,
                                                  live("tlsSleepTitle"), live("tlsSleepSub"))
                                .named("tlsFragmentSleep")
                                .visibleWhile(fragment.value())}),
       veskSettingsSection(live("tlsSec2Title"),
                           {switchPreferenceWidget(container, enableTlsMixedSniCase, icons::textFields,
                                                   live("tlsMixedSniTitle"), live("tlsMixedSniSub"))
                                .named("tlsMixedSni"),
                            switchPreferenceWidget(container, enableTlsPadding, icons::dataObject,
                                                   live("tlsPaddingTitle"), live("tlsPaddingSub"))
                                .named("tlsPadding"),
                            rangePreferenceWidget(container, tlsPaddingSize, icons::straighten,
                                                  live("tlsPaddingSizeTitle"), live("tlsPaddingSizeSub"))
                                .named("tlsPaddingSize")
                                .visibleWhile(padding.value())})});
}

}  // namespace vesk
