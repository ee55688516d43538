#include <gtest/gtest.h>

#include "core/analytics/analytics_controller.h"
#include "core/localization/locale_preferences.h"
#include "core/preferences/general_preferences.h"
#include "core/utils/region_detector.h"
#include "features/intro/model/region_locale.h"
#include "features/intro/notifier/region_auto_select.h"
#include "kestrincore/options/config_options.h"
#include "support/test_container.h"

namespace vesk {
namespace {

TEST(Intro, ACountryGivesItsRegionAndLanguage) {
  const std::pair<const char*, RegionLocale> cases[] = {
      {"IR", {Region::ir, AppLocale::fa}},    {"cn", {Region::cn, AppLocale::zhCn}},
      {"RU", {Region::ru, AppLocale::ru}},    {"AF", {Region::af, AppLocale::fa}},
      {"BR", {Region::br, AppLocale::ptBr}},  {"TR", {Region::tr, AppLocale::tr}},
      {"ID", {Region::other, AppLocale::en}}, {"US", {Region::other, AppLocale::en}},
      {"", {Region::other, AppLocale::en}}};
  for (const auto& [country, expected] : cases) EXPECT_EQ(regionLocaleOf(country), expected) << country;
}

TEST(Intro, TheTimeZonePresetsTheRegionAndTheLanguage) {
  TestContainer app;
  app.override(regionDetectorProvider,
               std::make_shared<RegionDetector>(RegionDetector{210, "Asia/Tehran", "en_US"}));
  await(app.get(ConfigOptions::directDnsAddress).update("9.9.9.9"));
  await(autoSelectRegion(app));
  EXPECT_EQ(app.get(ConfigOptions::region).get(), Region::ir);
  EXPECT_EQ(app.get(localePreferencesProvider).locale().get(), AppLocale::fa);
  EXPECT_NE(app.get(ConfigOptions::directDnsAddress).get(), "9.9.9.9");
}

}  // namespace
}  // namespace vesk
