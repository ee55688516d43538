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
  struct Saved {
    OutboundGroup group;
    Json text;
  };

  PreferenceStore& m_store;
  // The core sends the same group again and again; one of thousands of nodes takes long to encode.
  mutable std::optional<Saved> m_saved;
};

}  // namespace vesk
