// The last node list, for when the core has none to give. Neither operation fails.
#pragma once

#include "core/preferences/preference_store.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

class ProxiesCache {
public:
  explicit ProxiesCache(Container& container) : m_store(container.get(sharedPreferencesProvider)) {}

  void save(const OutboundGroup& group) const;
  std::optional<OutboundGroup> load() const;  // Without delays, which would be stale.

private:
  PreferenceStore& m_store;
};

}  // namespace vesk
