/*
 * Asks the service for announcements, app updates and the number of unread tickets, and keeps what
 * must outlast a request in the preferences. Announcements arrive by two ways, their own request
 * and the update answer, and both pass through saveCachedAnnouncements(), which filters them.
 * Callers get them from the store, so they see the same list whichever way it came.
 */
#include "features/notices/data/service_notices.h"

#include "base/uri.h"
#include "core/app_info/app_info.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr char kAnnouncementsKey[] = "vesk_cached_announcements";

bool lacksTitle(const Json& announcement) {
  return toText(field(announcement, "title")).trimmed().isEmpty();
}

}  // namespace

ServiceNotices::ServiceNotices(Container& container)
    : m_container(container),
      m_auth(container.get(authServiceProvider)),
      m_store(container.get(sharedPreferencesProvider)) {}

Task<std::optional<QList<Json>>> ServiceNotices::getAnnouncements() {
  const ApiResponse response = co_await m_auth.api().getWithFallback({"/api/app/announcements"});
  const Json body = jsonBody(response);
  // The list may be the whole body or lie under "items". Whatever the outcome, the result is then
  // read back from the store, so a failed request gives the last saved list.
  if (hasStatus(response, 200)) saveCachedAnnouncements(body.is_object() ? field(body, "items") : body);
  co_return cachedAnnouncements();
}

// None means that no list is stored; an empty list means that one was stored without entries.
std::optional<QList<Json>> ServiceNotices::cachedAnnouncements() const {
  const Json stored = storedJson(m_store, kAnnouncementsKey);
  return stored.is_array() ? std::optional(objectsIn(stored)) : std::nullopt;
}

void ServiceNotices::saveCachedAnnouncements(const Json& list) {
  // Anything but an array leaves the cache as it was, while an empty array clears it.
  if (!list.is_array()) return;
  QList<Json> announcements = objectsIn(list);
  announcements.removeIf(lacksTitle);
  storeJson(m_store, kAnnouncementsKey, announcements);
}

Task<std::optional<Json>> ServiceNotices::checkAppUpdate() {
  const AppInfoEntity& app = m_container.get(appInfoProvider);
  QString path = "/api/app/version?platform=windows";
  if (!app.version.isEmpty()) path += "&v=" + encodeComponent(app.version);

  const ApiResponse response = co_await m_auth.api().getWithFallback({path});
  const auto answer = objectOf(response);
  if (answer) {
    saveSettings(*answer);
  } else {
    // Only the failed check is reported, with "home_" put before the stage at which it failed.
    const ReadFailure failure = readFailureOf(response);
    m_container.get(clientEventsProvider)
        .reportUpdateCheckFail("home_" + failure.stage, failure.err, app.version + '+' + app.buildNumber);
  }
  co_return answer;
}

// Each part is optional, and one that is absent or unusable leaves its stored value alone.
void ServiceNotices::saveSettings(const Json& answer) {
  const Json& probeUrls = field(answer, "probe_urls");
  if (probeUrls.is_array()) storeJson(m_store, kProbeUrlsKey, textsIn(probeUrls));
  const QString listBase = looseField<QString>(answer, "perapp_list_base").value_or(QString());
  if (!listBase.isEmpty()) settled(m_store.setString(kPerAppListBaseKey, listBase));
  saveCachedAnnouncements(field(answer, "announcements"));
}

Task<int> ServiceNotices::getUnreadTicketCount() {
  const auto answer = objectOf(co_await m_auth.getRenewing("/api/tickets/unread-count"));
  co_return answer ? looseField<int>(*answer, "count").value_or(0) : 0;
}

}  // namespace vesk
