#include "features/nodes/data/node_catalogue.h"

#include "core/logger/logger.h"
#include "features/account/data/user_info.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr Logger loggy{"NodeCatalogue"};
constexpr char kNodesKey[] = "vesk_platform_nodes_status_v1";
constexpr char kNodesTimeKey[] = "vesk_platform_nodes_status_ts_v1";
constexpr char kShowcaseKey[] = "vesk_showcase_cache";

constexpr std::pair<const char*, const char*> kBuiltInRegions[] = {
    {"日本", "jp"}, {"新加坡", "sg"}, {"香港", "hk"},   {"美国", "us"},   {"德国", "de"},
    {"首尔", "kr"}, {"土耳其", "tr"}, {"曼谷", "th"},   {"雅加达", "id"}, {"吉隆坡", "my"},
    {"米兰", "it"}, {"伦敦", "gb"},   {"菲律宾", "ph"}, {"印度", "in"}};

std::optional<QList<Json>> showcaseIn(const Json& json) {
  const QList<Json> entries = objectsIn(json);
  return json.is_array() && entries.size() == std::ssize(json) ? std::optional(entries) : std::nullopt;
}

QList<Json> readShowcase(const ApiResponse& response) {
  const auto entries = showcaseIn(jsonBody(response));
  if (!hasStatus(response, 200)) {
    loggy.debug("[showcase] fetch non-200: ", response ? toText(response->status) : "null");
  } else if (!entries) {
    loggy.debug("[showcase] fetch error: the answer is no list of objects");
  } else {
    loggy.debug("[showcase] fetched ", entries->size(), " nodes (status 200)");
    return *entries;
  }
  return {};
}

}  // namespace

NodeCatalogue::NodeCatalogue(Container& container)
    : m_container(container),
      m_auth(container.get(authServiceProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_clock(container.get(clockProvider)) {}

Task<QList<Json>> NodeCatalogue::getPlatformNodes(Refresh refresh) {
  if (refresh == Refresh::ifStale && (m_nodes.isFresh() || adoptFreshStoredNodes()))
    co_return *m_nodes.value();

  const ApiResponse response = co_await m_auth.get("/api/nodes/status");
  const Json body = jsonBody(response);
  const QList<Json> nodes = objectsIn(body.is_object() ? field(body, "nodes") : body);
  if (hasStatus(response, 200) && !nodes.isEmpty()) {
    storeJson(m_store, kNodesKey, nodes);
    settled(m_store.setInt(kNodesTimeKey, m_clock.now().milliseconds()));
    co_return m_nodes.keep(nodes);
  }

  if (m_nodes.value()) co_return *m_nodes.value();
  if (const QList<Json> stored = storedNodes(); !stored.isEmpty())
    co_return m_nodes.keep(stored, std::nullopt);
  co_return co_await getShowcaseNodes(refresh);
}

QList<Json> NodeCatalogue::storedNodes() const {
  return objectsIn(storedJson(m_store, kNodesKey));
}

bool NodeCatalogue::adoptFreshStoredNodes() {
  const QList<Json> nodes = storedNodes();
  if (nodes.isEmpty()) return false;
  const auto stamp = m_store.getLoose<qint64>(kNodesTimeKey);
  const DateTime fetchedAt = stamp ? DateTime::fromMilliseconds(*stamp) : m_clock.now();
  if (!m_nodes.isYoung(fetchedAt)) return false;
  if (!stamp) settled(m_store.setInt(kNodesTimeKey, fetchedAt.milliseconds()));
  m_nodes.keep(nodes, fetchedAt);
  return true;
}

Task<QList<Json>> NodeCatalogue::getShowcaseNodes(Refresh refresh) {
  if (refresh == Refresh::ifStale && m_showcase.isFresh()) co_return *m_showcase.value();

  const ApiResponse response = co_await m_auth.get("/api/nodes/showcase");
  if (const QList<Json> entries = readShowcase(response); !entries.isEmpty()) {
    settled(m_store.setString(kShowcaseKey, response->body));
    co_return m_showcase.keep(entries);
  }
  co_return m_showcase.value() ? *m_showcase.value() : bundledShowcase();
}

QList<Json> NodeCatalogue::bundledShowcase() const {
  const QString tier = m_container.get(userInfoProvider).cachedTier();
  loggy.debug("[showcase] using bundled fallback (cachedTier=", tier, ")");

  QList<Json> regions = showcaseIn(storedJson(m_store, kShowcaseKey)).value_or(QList<Json>());
  if (regions.isEmpty()) {
    for (const auto& [name, code] : kBuiltInRegions) regions.append(Json{{"name", name}, {"cc", code}});
  }
  QList<Json> entries;
  QStringList taken;
  for (const Json& region : regions) {
    const QString name = looseField<QString>(region, "name").value_or(QString());
    const QString code = looseField<QString>(region, "cc").value_or(QString()).toLower();
    if (name.isEmpty() || code.isEmpty() || taken.contains(code)) continue;
    taken.append(code);
    entries.append(
        Json{{"name", name}, {"cc", code}, {"tag", "专属"}, {"tier", "paid"}, {"locked", !isPaidTier(tier)}});
  }
  return entries;
}

}  // namespace vesk
