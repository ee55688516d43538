// The nodes that the service offers, whether or not this account may use them. Neither read throws, and both
// always give a list.
#pragma once

#include "base/memory_copy.h"
#include "features/auth/data/auth_service.h"

namespace vesk {

class NodeCatalogue : public Owner {
public:
  explicit NodeCatalogue(Container& container);

  // Each with "id", "name", "cc", "region", "online", "rate", "protocol", "tier", "group", "type" and
  // "residential". When none was ever fetched, the showcase.
  Task<QList<Json>> getPlatformNodes(Refresh refresh = Refresh::ifStale);
  // The regions to advertise, each with at least "name" and "cc".
  Task<QList<Json>> getShowcaseNodes(Refresh refresh = Refresh::ifStale);

private:
  QList<Json> storedNodes() const;
  bool adoptFreshStoredNodes();
  QList<Json> bundledShowcase() const;

  Container& m_container;
  AuthService& m_auth;
  PreferenceStore& m_store;
  const Clock& m_clock;
  MemoryCopy<QList<Json>> m_nodes{m_clock, 180s};
  MemoryCopy<QList<Json>> m_showcase{m_clock, 120s};
};

inline constexpr Provider<NodeCatalogue> nodeCatalogueProvider{"nodeCatalogueProvider"};

}  // namespace vesk
