/*
 * Supplies the list of plans from the first source that can answer: the copy in memory, the copy
 * in the preference store, the service, and last a list compiled in. A call that accepts stale
 * data may end at either copy, while any other call goes straight to the service. A non-empty
 * answer refreshes both copies at once. When the request fails, age no longer matters and the same
 * copies are used again, memory before store.
 */
#include "features/checkout/data/plans.h"

#include "core/logger/logger.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr Logger loggy{"Plans"};
constexpr char kCachedPlansKey[] = "vesk_cached_plans";

struct PlanList {
  QList<Json> plans;
  std::optional<DateTime> fetchedAt;
};

// A bare array, or {"ts", "plans"}.
PlanList decodePlans(const Json& json) {
  // A bare array carries no time, so fetchedAt stays empty, and getPlans then takes such a list
  // whatever its age.
  if (json.is_array()) return {objectsIn(json)};
  // A "ts" that is missing or not positive counts as no time at all.
  const qint64 ts = jsonWholeNumber(field(json, "ts")).value_or(0);
  return {objectsIn(field(json, "plans")),
          ts > 0 ? std::optional(DateTime::fromMilliseconds(ts)) : std::nullopt};
}

Json plan(int id, const char* name, double trafficGb, int days, double cny, double usdt, const char* tier) {
  return {{"id", id},           {"name", name}, {"traffic_gb", trafficGb}, {"days", days}, {"price_cny", cny},
          {"price_usdt", usdt}, {"tier", tier}};
}

// Traffic of 0 on the SVIP plans is read elsewhere in the checkout as unlimited, not as none.
QList<Json> builtInPlans() {
  return {plan(11, "VIP 3天体验", 100, 3, 6, 0.85, "vip"),
          plan(5, "VIP 月付", 500, 30, 25, 3.5, "vip"),
          plan(7, "VIP 年付 7折", 6000, 365, 210, 29.4, "vip"),
          plan(12, "SVIP 3天体验", 0, 3, 10, 1.4, "svip"),
          plan(8, "SVIP 月付", 0, 30, 50, 7, "svip"),
          plan(10, "SVIP 年付 7折", 0, 365, 420, 58.7, "svip")};
}

}  // namespace

Plans::Plans(Container& container)
    : m_auth(container.get(authServiceProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_clock(container.get(clockProvider)) {}

Task<QList<Json>> Plans::getPlans(Refresh refresh, Purpose purpose) {
  // Read before anything else because it serves twice: as a possible early answer and as the
  // fallback after a failed request.
  const PlanList stored = decodePlans(storedJson(m_store, kCachedPlansKey));
  if (refresh == Refresh::ifStale) {
    if (m_memory.isFresh()) co_return *m_memory.value();
    if (!stored.plans.isEmpty() && (!stored.fetchedAt || m_memory.isYoung(*stored.fetchedAt))) {
      co_return m_memory.keep(stored.plans, stored.fetchedAt);
    }
  }

  const ApiResponse response =
      co_await m_auth.get(purpose == Purpose::prefetch ? "/api/plans/?prefetch=1" : "/api/plans/");
  if (isGranted(response)) {
    const QList<Json> plans = decodePlans(jsonBody(response)).plans;
    // An empty answer is passed on but kept nowhere, so the last useful list survives for a later
    // failure.
    if (plans.isEmpty()) co_return plans;
    storeJson(m_store, kCachedPlansKey, {{"ts", m_clock.now().milliseconds()}, {"plans", plans}});
    co_return m_memory.keep(plans);
  }

  loggy.debug(response ? concat("[Plans] non-200: status=", response->status)
                       : "[Plans] all fallback domains failed");
  if (m_memory.value()) co_return *m_memory.value();
  // The built-in list is returned without being kept, so it never takes the place of a list from
  // the service.
  co_return stored.plans.isEmpty() ? builtInPlans() : m_memory.keep(stored.plans, std::nullopt);
}

}  // namespace vesk
