// The last node list, for when the core has none to give. Neither operation fails.
#pragma once

#include "base/worker.h"
#include "core/preferences/preference_store.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

class ProxiesCache : public Owner {
public:
  explicit ProxiesCache(Container& container) : m_store(container.get(sharedPreferencesProvider)) {}

  // Written in the background, in the order saved: one of thousands of nodes takes long to encode.
  void save(const OutboundGroup& group);
  std::optional<OutboundGroup> load() const;  // Without delays, which would be stale.

private:
  struct Written {
    quint64 generation = 0;
    Json text;  // What the store held once it was written.
  };

  Task<void> write(OutboundGroup group, quint64 generation);
  bool writing() const { return m_written.generation != m_generation; }

  PreferenceStore& m_store;
  std::optional<OutboundGroup> m_latest;  // The core sends the same group again and again.
  quint64 m_generation = 0;
  Written m_written;
  Worker m_encoding;
};

inline constexpr Provider<ProxiesCache> proxiesCacheProvider{"proxiesCacheProvider"};

}  // namespace vesk
