#include "features/proxy/data/proxies_cache.h"

namespace vesk {
namespace {

constexpr const char* kKey = "cached_outbound_group";

}  // namespace

void ProxiesCache::save(const OutboundGroup& group) const {
  if (m_saved && m_saved->group == group && m_store.get(kKey) == m_saved->text) return;
  settled(m_store.setString(kKey, QString::fromUtf8(encodeJson(group.toJson()))));
  m_saved = Saved{group, m_store.get(kKey)};
}

std::optional<OutboundGroup> ProxiesCache::load() const {
  auto group =
      attempt([&] { return OutboundGroup::fromJson(parseJson(toText(m_store.get(kKey)).toUtf8())); });
  if (!group) return std::nullopt;
  for (OutboundInfo& item : group->items) {
    item.urlTestDelay = 0;
    item.urlTestTime.reset();
  }
  return *group;
}

}  // namespace vesk
