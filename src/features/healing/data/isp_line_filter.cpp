#include "features/healing/data/isp_line_filter.h"

#include "base/files.h"
#include "core/network/http_transport.h"
#include "core/preferences/preference_store.h"
#include "core/utils/node_nid.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/origins.h"

namespace vesk {
namespace {

constexpr const char* kCacheKey = "net_isp_last";
constexpr const char* kHiddenMark = "§hide§";
const QStringList kOperators{"telecom", "unicom", "mobile"};

// Directly, also while connected: the service tells the operator from the address that asks.
Task<std::optional<QString>> fetchIsp(Container& container) {
  const QStringList origins = container.get(originsProvider).ordinaryEndpoints().mid(0, 4);
  if (origins.isEmpty()) co_return std::nullopt;

  const Owner waiting;
  const Completer<std::optional<QString>> answer;
  qsizetype open = origins.size();
  const auto take = [&](const Task<HttpResponse>& done) {
    const ApiResponse response = attempt([&] { return ApiResponse(done.result()); }).value_or(std::nullopt);
    const auto isp = looseField<QString>(jsonBody(response), "isp");
    if (hasStatus(response, 200) && isp && kOperators.contains(*isp)) answer.complete(isp);
    if (--open == 0) answer.complete(std::nullopt);
  };
  for (const QString& origin : origins) {
    container.get(httpTransportProvider)
        .send({.url = origin + "/sub/net-isp", .timeout = 1500ms})
        .whenDone(waiting, take);
  }
  co_return (co_await settled(container.get(clockProvider).withTimeout(answer.task(), 1700ms)))
      .value_or(std::nullopt);
}

// The configuration, when one of its lines is not hidden yet and not every operator's: else no operator
// would have anything hidden.
std::optional<Json> withOperatorLines(const QByteArray& config) {
  Json document = tryParseJson(config).value_or(Json());
  if (!field(document, "outbounds").is_array()) return std::nullopt;
  for (const Json& outbound : document["outbounds"]) {
    const QString tag = looseField<QString>(outbound, "tag").value_or("");
    const auto operators = entryIspsFromTag(tag);
    if (operators && operators->size() < kOperators.size() && !tag.contains(kHiddenMark)) return document;
  }
  return std::nullopt;
}

QString filteredPathOf(const QString& configPath) {
  return (configPath.endsWith(".json") ? configPath.chopped(5) : configPath) + ".isp.json";
}

}  // namespace

Task<NetIsp> NetIsp::resolve(Container& container) {
  const auto live = co_await fetchIsp(container);
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  const DateTime now = container.get(clockProvider).now();
  if (live) {
    store.setString(kCacheKey, concat(*live, "|", now.milliseconds()));
    co_return {live, "live"};
  }
  const auto cached = parseCache(store.getLoose<QString>(kCacheKey).value_or(""), now);
  co_return cached ? NetIsp{cached, "cache"} : NetIsp{};
}

std::optional<QString> NetIsp::parseCache(const QString& stored, DateTime now) {
  const QStringList parts = stored.split('|');
  const auto time = parts.size() == 2 ? parseInteger(parts[1]) : std::nullopt;
  if (!time || !kOperators.contains(parts[0])) return std::nullopt;
  const Duration age = now - DateTime::fromMilliseconds(*time);
  return age >= 0s && age <= 30min ? std::optional(parts[0]) : std::nullopt;
}

Task<QString> IspLineFilter::apply(QString configPath, Task<NetIsp> lookup) {
  // Read while the operator is being looked up, which need not be waited for when nothing could be hidden.
  auto document = (co_await settled(m_files.run([=] {
                    return withOperatorLines(readFile(configPath));
                  }))).value_or(std::nullopt);
  if (!document) {
    lookup.whenDone(this, [this](const Task<NetIsp>& done) {
      if (const auto network = attempt([&] { return done.result(); })) report(*network, std::nullopt);
    });
    co_return configPath;
  }

  const NetIsp network = co_await lookup;
  const QString filteredPath = filteredPathOf(configPath);
  const auto filter = [=, document = std::move(*document)] {
    auto filtered = hide(document, *network.isp);
    if (filtered) replaceFile(filteredPath, filtered->config);
    return filtered;
  };
  const auto result =
      network.isp ? (co_await settled(m_files.run(filter))).value_or(std::nullopt) : std::nullopt;
  report(network, result);
  co_return result ? filteredPath : configPath;
}

void IspLineFilter::report(const NetIsp& network, const std::optional<Rewritten>& result) {
  if (!result && network.isp) return;
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail = events.sender({"platform"});
  detail.update({{"isp", network.isp.value_or("unknown")},
                 {"src", network.src},
                 {"hidden", result ? result->hidden : 0},
                 {"kept", result ? result->kept : 0}});
  events.reportClientEvent({"isp_line_filter", detail});
}

std::optional<IspLineFilter::Rewritten> IspLineFilter::rewrite(const QByteArray& config, const QString& isp) {
  const std::optional<Json> document = withOperatorLines(config);
  return document ? hide(*document, isp) : std::nullopt;
}

std::optional<IspLineFilter::Rewritten> IspLineFilter::hide(Json document, const QString& isp) {
  QSet<QString> hidden;
  int hiddenCount = 0;  // Of outbounds: two that share a tag are both hidden.
  int kept = 0;
  for (const Json& outbound : document["outbounds"]) {
    const QString tag = looseField<QString>(outbound, "tag").value_or("");
    const auto operators = entryIspsFromTag(tag);
    if (!operators || tag.contains(kHiddenMark)) continue;
    if (operators->contains(isp)) {
      ++kept;
    } else {
      hidden.insert(tag);
      ++hiddenCount;
    }
  }
  if (hidden.isEmpty()) return std::nullopt;

  const auto mark = [&](Json& name) {
    if (const auto tag = jsonAs<QString>(name); tag && hidden.contains(*tag)) name = *tag + kHiddenMark;
  };
  for (Json& outbound : document["outbounds"]) {
    for (const char* key : {"tag", "detour"}) {
      if (field(outbound, key).is_string()) mark(outbound[key]);
    }
    if (field(outbound, "outbounds").is_array()) std::ranges::for_each(outbound["outbounds"], mark);
  }
  return Rewritten{encodeJson(document), hiddenCount, kept};
}

}  // namespace vesk
