/*
 * Fetches the appcast from a stored or a default address and picks the offer to prompt for. check
 * only reads the throttle; the caller has to call saveLastAlerted when it goes on to prompt, or
 * the rest period never starts.
 */
#include "features/app_update/notifier/appcast_prompter.h"

#include "core/app_info/app_info.h"
#include "core/http_client/routed_http_client.h"
#include "features/app_update/data/download_addresses.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/control_plane/data/throttle_store.h"

namespace vesk {
namespace {

constexpr const char* kLastAlertedKey = "appcast_last_alerted_ms";

}  // namespace

Task<std::optional<UpdateOffer>> AppcastPrompter::check() {
  const QString url = m_container.get(sharedPreferencesProvider)
                          .getLoose<QString>(kAppcastUrlKey)
                          .value_or(mainDownloadUrl(m_container, "/appcast.xml"));
  // A failed request becomes an empty result here instead of an exception, and so ends as no
  // offer.
  const auto feed = co_await settled(m_container.get(httpClientProvider).get(url));
  const auto offer =
      feed ? UpdateOffer::fromAppcast(feed->body, m_container.get(appInfoProvider).version) : std::nullopt;
  // A forced offer does not even ask the throttle, so it comes back at every check.
  if (offer && !offer->force && m_container.get(throttleStoreProvider).throttled(kLastAlertedKey, 72h))
    co_return std::nullopt;
  co_return offer;
}

void AppcastPrompter::saveLastAlerted() {
  m_container.get(throttleStoreProvider).markThrottle(kLastAlertedKey);
}

}  // namespace vesk
