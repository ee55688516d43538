#include "features/intro/notifier/region_auto_select.h"

#include "core/deployment/deployment.h"
#include "core/http_client/routed_http_client.h"
#include "core/localization/locale_preferences.h"
#include "core/logger/logger.h"
#include "core/utils/region_detector.h"
#include "features/intro/model/region_locale.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr Logger loggy{"IntroPage"};
constexpr char kBrowserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:123.0) Gecko/20100101 Firefox/123.0";

Task<void> apply(Container& container, RegionLocale choice, bool resetDns) {
  co_await container.get(ConfigOptions::region).update(choice.region);
  if (resetDns) co_await container.get(ConfigOptions::directDnsAddress).reset();
  co_await container.get(localePreferencesProvider).changeLocale(choice.locale);
}

Task<void> fromTimeZone(Container& container) {
  const RegionLocale choice = regionLocaleOf(container.get(regionDetectorProvider).detect());
  loggy.debug("Timezone Region: ", choice.region, " Locale: ", choice.locale);
  co_await apply(container, choice, true);
}

// The client knows no proxy port here, so the request goes out directly.
Task<void> fromGeoIp(Container& container) {
  RoutedHttpClient client(container, 2s, kBrowserAgent);
  const HttpResponse answer =
      co_await client.fetch({.url = QUrl(container.get(deploymentProvider).geoIpUrl)});
  if (answer.status != 200) {
    loggy.warning("Request failed with status: ", answer.status);
    co_return;
  }
  const Json object = parseJson(answer.body);
  const RegionLocale choice = regionLocaleOf(looseField<QString>(object, "country_code").value_or(""));
  loggy.debug("Region: ", choice.region, " Locale: ", choice.locale);
  co_await apply(container, choice, false);
}

}  // namespace

void autoSelectRegionOnce(Container& container) {
  static bool started = false;
  if (std::exchange(started, true)) return;
  autoSelectRegion(container);
}

Task<void> autoSelectRegion(Container& container) {
  if (const auto local = co_await settled(fromTimeZone(container)); !local) {
    loggy.warning("Could not get the local country code based on timezone", local.error());
    if (!co_await settled(fromGeoIp(container)))
      loggy.warning("Could not get the local country code from ip");
  }
  loggy.debug("Auto Region selection finished!");
}

}  // namespace vesk
