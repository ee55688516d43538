/*
 * Reports how many usable nodes the given group holds and, for a remote profile, the
 * subscription's host and age in hours. The time of the last report is kept in the preferences and
 * decides whether a call goes on or returns early.
 */
#include "features/nodes/data/node_list_snapshot.h"

#include <QUrl>

#include "base/clock.h"
#include "core/preferences/preference_store.h"
#include "features/control_plane/data/client_events.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr const char* kReportedAtKey = "node_list_snapshot_lite_at";
constexpr Duration kInterval = 12h;

}  // namespace

void reportNodeListSnapshotOnResume(Container& container, const std::optional<OutboundGroup>& group,
                                    const std::optional<ProfileEntity>& profile) {
  const qint64 nodes = group ? std::ranges::count_if(group->items, isUsableNode) : 0;
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  const DateTime now = container.get(clockProvider).now();
  const qint64 nowMs = inMilliseconds(now.sinceEpoch());
  const qint64 lastMs = store.getLoose<qint64>(kReportedAtKey).value_or(0);
  // A report 11 hours old stops here, one exactly 12 hours old does not. A stored time ahead of
  // the clock is not taken as recent, so setting the clock back cannot hold up the reports.
  if (nodes == 0 || (lastMs <= nowMs && lastMs > nowMs - inMilliseconds(kInterval))) return;

  // Stored before the event goes out, so a failed send also waits for the next interval.
  settled(store.setInt(kReportedAtKey, nowMs));
  Json detail{{"source", "resume"}, {"node_count", nodes}};
  if (profile && profile->isRemote()) {
    detail["sub_host"] = QUrl(profile->url).host();
    detail["sub_age_hours"] = (now - profile->lastUpdate) / 1h;
  }
  ClientEvents& events = container.get(clientEventsProvider);
  detail.update(events.sender({"platform", "os", "app"}));
  events.reportClientEvent({"node_list_snapshot", detail});
}

}  // namespace vesk
