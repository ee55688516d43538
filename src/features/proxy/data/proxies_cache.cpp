#include "features/proxy/data/proxies_cache.h"

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProxiesCache"};
constexpr const char* kKey = "cached_outbound_group";

}  // namespace

void ProxiesCache::save(const OutboundGroup& group) {
  if (m_latest == group && (writing() || m_store.get(kKey) == m_written.text)) return;
  m_latest = group;
  write(group, ++m_generation);
}

Task<void> ProxiesCache::write(OutboundGroup group, quint64 generation) {
  const auto text = co_await settled(
      m_encoding.run([group = std::move(group)] { return QString::fromUtf8(encodeJson(group.toJson())); }));
  if (generation != m_generation) co_return;  // A later group is on its way.
  if (text) {
    settled(m_store.setString(kKey, *text));
  } else {
    loggy.warning("could not encode the node list", text.error());
  }
  m_written = {generation, m_store.get(kKey)};
}

std::optional<OutboundGroup> ProxiesCache::load() const {
  std::optional<OutboundGroup> group = m_latest;
  if (!writing()) {
    auto stored =
        attempt([&] { return OutboundGroup::fromJson(parseJson(toText(m_store.get(kKey)).toUtf8())); });
    if (!stored) return std::nullopt;
    group = std::move(*stored);
  }
  for (OutboundInfo& item : group->items) {
    item.urlTestDelay = 0;
    item.urlTestTime.reset();
  }
  return *group;
}

}  // namespace vesk
